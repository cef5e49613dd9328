// The main window's frame on each tab (the pages have snapshots of their own), the corner
// icon and the chat-command strip.
#include "snapshot_registry.h"

#include "input/clipboard_manager.h"
#include "input/emoji_commands.h"
#include "input/keyboard_doubles.h"
#include "mainwindow/content_view.h"
#include "mainwindow/image_button.h"
#include "mainwindow/menu_icon.h"
#include "mainwindow/tabs.h"
#include "platform/xkb_layout_probe.h"
#include "app/preferences.h"

namespace {

QWidget *mainWindowOn(SnapshotContext &context, int index)
{
    context.preferences().setString("general.windowToggleEvent", "⌃ + ⇧ + F5");
    auto *tabs = new Tabs;
    const auto &definition = ContentView::tabDefinitions()[index];
    tabs->select(index, QString::fromLatin1(definition.title));
    auto *view = new ContentView(
        *tabs, context.preferences(),
        [](int) { return new QWidget; },
        [] {});
    tabs->setParent(view);
    return view;
}

template <int index>
QWidget *mainWindowTab(SnapshotContext &context)
{
    return mainWindowOn(context, index);
}

const QSize windowSize{900, 560};
const SnapshotRegistration home{{QStringLiteral("mainwindow.home"), windowSize, mainWindowTab<0>}};
const SnapshotRegistration timers{{QStringLiteral("mainwindow.timers"), windowSize, mainWindowTab<1>}};
const SnapshotRegistration translator{{QStringLiteral("mainwindow.translator"), windowSize, mainWindowTab<2>}};
const SnapshotRegistration bestiary{{QStringLiteral("mainwindow.bestiary"), windowSize, mainWindowTab<3>}};
const SnapshotRegistration internet{{QStringLiteral("mainwindow.internet"), windowSize, mainWindowTab<4>}};
const SnapshotRegistration support{{QStringLiteral("mainwindow.support"), windowSize, mainWindowTab<5>}};
const SnapshotRegistration settings{{QStringLiteral("mainwindow.settings"), windowSize, mainWindowTab<6>}};

QWidget *icon(SnapshotContext &context, bool withKey)
{
    context.preferences().setString("api.key", withKey ? "ABCD-1234" : "");
    return new MenuIcon(context.preferences(), [] {});
}

const SnapshotRegistration iconWithBadge{{QStringLiteral("mainwindow.icon.badge"), {64, 64},
                                          [](SnapshotContext &context) { return icon(context, false); }}};
const SnapshotRegistration iconHovered{{QStringLiteral("mainwindow.icon.hovered"), {64, 64},
                                        [](SnapshotContext &context) { return icon(context, false); },
                                        [](QWidget *menuIcon) {
                                            SnapshotActions::hover(static_cast<MenuIcon *>(menuIcon)->button());
                                        }}};
const SnapshotRegistration iconWithKey{{QStringLiteral("mainwindow.icon.key"), {64, 64},
                                        [](SnapshotContext &context) { return icon(context, true); }}};

QWidget *openStrip(SnapshotContext &context)
{
    static const auto layout = XkbLayoutProbe::fromNames("us");
    static RecordingInjector injector;
    static FocusDouble focus;
    static ClipboardManager manager(*layout, injector, focus);
    context.preferences().setBoolean("general.enableEmojiCommands", true);
    context.preferences().setNumber("emoji.👋.time", 2000.0);
    context.preferences().setNumber("emoji.🪑.time", 3000.0);
    auto *strip = new EmojiCommands(manager, context.preferences());
    strip->setOpen(true);
    return strip;
}

const SnapshotRegistration strip{{QStringLiteral("mainwindow.chat_strip"), {1000, 60}, openStrip}};

} // namespace
