// The themed kit, piece by piece.
#include "snapshot_registry.h"

#include "ui/assets.h"
#include "ui/collapse.h"
#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/gw2_text_field.h"
#include "ui/gw2_toggle.h"
#include "ui/horizontal_tabber.h"
#include "ui/shadow_inset.h"
#include "ui/theme.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"
#include "ui/vertical_scroller.h"
#include "ui/vertical_tabber.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QLabel *text(const QString &content, const QFont &font = Theme::Fonts::body(), qreal opacity = 1.0)
{
    QLabel *label = themedLabel(content, font, Theme::withOpacity(Theme::text, opacity));
    label->setWordWrap(true);
    return label;
}

QWidget *stack(Qt::Orientation orientation, std::initializer_list<QWidget *> widgets, bool alignLeading = false)
{
    auto *holder = new QWidget;
    QBoxLayout *layout = orientation == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(holder))
                                                     : new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(orientation == Qt::Vertical ? Theme::Metrics::spacing : 12);
    for (QWidget *widget : widgets)
        layout->addWidget(widget, 0, alignLeading ? Qt::AlignLeft : Qt::Alignment());
    layout->addStretch();
    return holder;
}

QWidget *column(std::initializer_list<QWidget *> widgets) { return stack(Qt::Vertical, widgets); }
QWidget *row(std::initializer_list<QWidget *> widgets) { return stack(Qt::Horizontal, widgets); }

QWidget *backButton()
{
    GW2Button *button = GW2Button::withImage(QStringLiteral("back"), {16, 16});
    button->setAccessibleName(QStringLiteral("Back"));
    return button;
}

template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QWidget *paragraph(const QString &content)
{
    return text(content, Theme::Fonts::body(), 0.8);
}

const SnapshotRegistration buttons{{
    QStringLiteral("ui.buttons"),
    {520, 250},
    [](SnapshotContext &) -> QWidget * {
        auto *disabled = new GW2Button(QStringLiteral("Disabled"));
        disabled->setEnabled(false);
        auto *on = new GW2Toggle(QStringLiteral("Enable chat command selection through emoji quick menu"));
        on->setChecked(true);
        auto *disabledToggle = new GW2Toggle(QStringLiteral("A disabled toggle"));
        disabledToggle->setEnabled(false);
        return column({
            new TitleBar(QStringLiteral("Buttons")),
            row({new GW2Button(QStringLiteral("Save")), named(new GW2Button(QStringLiteral("Pressed")), "pressed"),
                 disabled, backButton()}),
            new TitleBar(QStringLiteral("Toggles")),
            new GW2Toggle(QStringLiteral("Enable pasting (⌘ + V) if GW2 is missing system clipboard support")),
            on,
            disabledToggle,
        });
    },
    [](QWidget *subject) { SnapshotActions::holdDown(subject->findChild<QWidget *>(QStringLiteral("pressed"))); },
}};

const SnapshotRegistration fields{{
    QStringLiteral("ui.fields"),
    {520, 300},
    [](SnapshotContext &) -> QWidget * {
        auto *filled = new GW2TextField(QStringLiteral("Username"));
        filled->setText(QStringLiteral("Tequatl"));
        auto *picker = named(new GW2Picker({QStringLiteral("New Krytan"), QStringLiteral("Old Krytan"),
                                            QStringLiteral("Dwarven")}),
                             "open");
        return column({
            new TitleBar(QStringLiteral("Text fields")),
            new GW2TextField(QStringLiteral("Search")),
            filled,
            new TitleBar(QStringLiteral("Pickers")),
            row({new GW2Picker({QStringLiteral("Amber"), QStringLiteral("Ruby")}),
                 new GW2Picker({QStringLiteral("3 hours"), QStringLiteral("6 hours")}, 1), picker}),
            paragraph(QStringLiteral("The open list lies over this text instead of pushing it down.")),
        });
    },
    [](QWidget *subject) {
        auto *picker = subject->findChild<GW2Picker *>(QStringLiteral("open"));
        picker->setOpen(true);
        SnapshotActions::hover(picker->list()->findChildren<QWidget *>().value(2));
    },
}};

const SnapshotRegistration containers{{
    QStringLiteral("ui.containers"),
    {520, 420},
    [](SnapshotContext &) -> QWidget * {
        auto *panel = new ShadowInset(
            paragraph(QStringLiteral("A ShadowInset panel: the content on a dark veil with thin inner shadows.")), 3);
        panel->content()->setContentsMargins(12, 12, 12, 12);
        auto *open = new Collapse(QStringLiteral("Why should I use it?"),
                                  paragraph(QStringLiteral("With a key, the timers mark the events whose "
                                                           "achievements you still miss.")));
        open->setExpanded(true);
        return column({
            new TitleBar(QStringLiteral("Application")),
            panel,
            named(new Collapse(QStringLiteral("What is an API key?"), paragraph(QStringLiteral("hidden"))), "hovered"),
            open,
            new Collapse(QStringLiteral("How do I get one?"), paragraph(QStringLiteral("hidden"))),
        });
    },
    [](QWidget *subject) {
        SnapshotActions::hover(subject->findChild<Collapse *>(QStringLiteral("hovered"))->header());
    },
}};

QWidget *eventCard(const QString &name, const QString &time)
{
    auto *card = new ShadowInset(column({text(name, Theme::Fonts::headline()), text(time, Theme::Fonts::title())}), 3);
    card->content()->setContentsMargins(12, 8, 12, 8);
    card->setFixedHeight(70);
    return card;
}

const SnapshotRegistration scroller{{
    QStringLiteral("ui.scroller"),
    {420, 360},
    [](SnapshotContext &) -> QWidget * {
        auto *cards = new QWidget;
        auto *layout = new QVBoxLayout(cards);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const QStringList names{QStringLiteral("Shadow Behemoth"), QStringLiteral("Svanir Shaman Chief"),
                                QStringLiteral("Fire Elemental"), QStringLiteral("Great Jungle Wurm"),
                                QStringLiteral("Admiral Taidha Covington"), QStringLiteral("Megadestroyer"),
                                QStringLiteral("The Shatterer"), QStringLiteral("Tequatl the Sunless")};
        for (int index = 0; index < names.size(); ++index)
            layout->addWidget(eventCard(names.at(index), QStringLiteral("%1:%2").arg(12 + index / 4).arg(index % 4 * 15, 2, 10, QLatin1Char('0'))));
        return new VerticalScroller(cards);
    },
    [](QWidget *subject) {
        static_cast<VerticalScroller *>(subject)->scrollArea()->verticalScrollBar()->setValue(160);
    },
}};

QList<TabberItem> settingsTabs()
{
    const auto general = [] {
        return column({new TitleBar(QStringLiteral("Application")),
                       new GW2Toggle(QStringLiteral("Enable pasting (⌘ + V) if GW2 is missing system clipboard support")),
                       new TitleBar(QStringLiteral("Chat links")),
                       paragraph(QStringLiteral("to type chat link automatically press SHIFT (⇧) + CLICK"))});
    };
    const auto empty = [] { return new QWidget; };
    return {TabberItem(QStringLiteral("General"), general), TabberItem(QStringLiteral("API Key"), empty),
            TabberItem(QStringLiteral("Timers"), empty), TabberItem(QStringLiteral("Accounts"), empty)};
}

const SnapshotRegistration verticalTabber{{
    QStringLiteral("ui.tabbers.vertical"),
    {720, 300},
    [](SnapshotContext &) -> QWidget * { return new VerticalTabber(settingsTabs()); },
    [](QWidget *subject) {
        auto *tabber = static_cast<VerticalTabber *>(subject);
        tabber->press(0);
        SnapshotActions::hover(tabber->tabButton(2));
    },
}};

const SnapshotRegistration horizontalTabbers{{
    QStringLiteral("ui.tabbers.horizontal"),
    {620, 330},
    [](SnapshotContext &) -> QWidget * {
        const auto note = [](const QString &content) { return [content] { return paragraph(content); }; };
        auto *normal = new HorizontalTabber({TabberItem(QStringLiteral("In Game"), note(QStringLiteral("Send a few gold to the maker's account in game."))),
                                             TabberItem(QStringLiteral("Tip"), note(QStringLiteral("Tip jar"))),
                                             TabberItem(QStringLiteral("Credits"), note(QStringLiteral("Thanks")))},
                                            0, false, Tabber::StartContent::Empty);
        auto *titles = new HorizontalTabber({TabberItem(QStringLiteral("Bug report"), note(QStringLiteral("Describe what went wrong."))),
                                             TabberItem(QStringLiteral("Suggestion"), note(QStringLiteral("Tell what you miss."))),
                                             TabberItem(QStringLiteral("Other"), note(QStringLiteral("Anything else.")))},
                                            1, true);
        normal->setFixedHeight(130);
        titles->setFixedHeight(130);
        return column({normal, titles});
    },
    // Each row shows its three states: chosen, idle and, last, under the pointer.
    [](QWidget *subject) {
        for (auto *tabber : subject->findChildren<HorizontalTabber *>())
            SnapshotActions::hover(tabber->tabButton(2));
    },
}};

const SnapshotRegistration assets{{
    QStringLiteral("ui.assets"),
    {760, 660},
    [](SnapshotContext &) -> QWidget * {
        auto *sheet = new QWidget;
        auto *grid = new QGridLayout(sheet);
        grid->setSpacing(6);
        const QStringList names = Assets::names();
        constexpr int columns = 6;
        for (int index = 0; index < names.size(); ++index) {
            const QString &name = names.at(index);
            auto *picture = new QLabel;
            const QSize natural = Assets::naturalSize(name);
            picture->setPixmap(Assets::pixmap(name, natural.scaled(QSize(110, 48), Qt::KeepAspectRatio), 2));
            picture->setAlignment(Qt::AlignCenter);
            picture->setMinimumHeight(50);
            auto *cell = new QWidget;
            auto *cellLayout = new QVBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->setSpacing(2);
            cellLayout->addWidget(picture);
            QLabel *caption = text(name, Theme::Fonts::footnote(), 0.7);
            caption->setAlignment(Qt::AlignCenter);
            cellLayout->addWidget(caption);
            grid->addWidget(cell, index / columns, index % columns);
        }
        return sheet;
    },
}};

} // namespace
