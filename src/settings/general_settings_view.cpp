#include "settings/general_settings_view.h"

#include "app/preferences.h"
#include "input/hotkey_button.h"
#include "settings/settings_store_notice.h"
#include "ui/bound_toggle.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"

#include <QVBoxLayout>

namespace {
constexpr qreal hintOpacity = 0.8;
} // namespace

GeneralSettingsView::GeneralSettingsView(Preferences &preferences, const LayoutProbe &layout, QWidget *parent)
    : QWidget(parent),
      // This platform pastes with Control+V, so that is the chord the label names.
      m_pasteClipboard(new BoundToggle(u"Enable pasting (⌃ + V) if GW2 is missing system clipboard support"_qs,
                                       BoundSetting<bool>(preferences, Settings::pasteClipboard))),
      m_windowToggle(new HotkeyButton(QStringLiteral("Window toggle"),
                                      BoundSetting<QString>(preferences, Settings::windowToggleEvent),
                                      BoundSetting<QString>(preferences, Settings::windowToggleSecondaryEvent), layout)),
      // One combination, shown and edited from both buttons.
      m_actionCamToggle(new HotkeyButton(QStringLiteral("Toggle action cam"),
                                         BoundSetting<QString>(preferences, Settings::actionCamToggleEvent),
                                         BoundSetting<QString>(preferences, Settings::actionCamToggleEvent), layout)),
      m_enableEmojiCommands(new BoundToggle(QStringLiteral("Enable chat command selection through emoji quick menu"),
                                            BoundSetting<bool>(preferences, Settings::enableEmojiCommands))),
      m_enableChatLinkReturnKey(
          new BoundToggle(u"Press ENTER (⏎) automatically before and after automatic chat link typing"_qs,
                          BoundSetting<bool>(preferences, Settings::enableChatLinkReturnKey)))
{
    // The toggles take the row's width: at exactly their own width their labels get cut short.
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(Theme::Metrics::spacing);
    stack->addWidget(settingsStoreNotice(preferences.store()));
    stack->addWidget(new TitleBar(QStringLiteral("Application")));
    stack->addWidget(m_pasteClipboard);
    stack->addWidget(m_windowToggle);
    stack->addWidget(m_actionCamToggle);
    stack->addWidget(new TitleBar(QStringLiteral("Chat commands")));
    stack->addWidget(m_enableEmojiCommands);
    stack->addWidget(new TitleBar(QStringLiteral("Chat links")));
    stack->addWidget(themedLabel(u"to type chat link automatically press SHIFT (⇧) + CLICK"_qs, Theme::Fonts::body(),
                                 Theme::withOpacity(Theme::text, hintOpacity)));
    stack->addWidget(m_enableChatLinkReturnKey);
    stack->addStretch();
}
