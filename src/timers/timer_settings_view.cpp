#include "timers/timer_settings_view.h"

#include "app/bound_setting.h"
#include "input/msg_button.h"
#include "timers/duration_slider.h"
#include "timers/reminders.h"
#include "ui/bound_toggle.h"
#include "ui/gw2_picker.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct Switch {
    const char *label;
    const Setting<bool> &setting;
};

const QList<Switch> &timelineSwitches()
{
    static const QList<Switch> switches{
        {"is timer (Day/Night cycle, etc)", Settings::timerIsTimer},
        {"is event", Settings::timerIsEvent},
        {"has guaranteed rewards", Settings::timerHasGuaranteedItems},
        {"can drop valuable items", Settings::timerDropsItems},
        {"has associated achievements", Settings::timerHasAchievements},
        {"drops collections items", Settings::timerDropsCollectionsItems},
        {"is temporary special event", Settings::timerIsSpecialEvent},
    };
    return switches;
}

constexpr int reloadSpace = 10;

// In the order of RemindMe.
const QStringList remindMeLabels{"off", "at gathering time", "at start", "both"};

} // namespace

TimerSettingsView::TimerSettingsView(Preferences &preferences, std::function<void()> rebuildTimeline, QWidget *parent)
    : QWidget(parent),
      m_reloadButton(new MsgButton(std::move(rebuildTimeline), QStringLiteral("Timers updated!"),
                                   QStringLiteral("Reload events"))),
      m_windowDuration(new DurationSlider(BoundSetting<double>(preferences, Settings::timerWindowDuration), 1, 6)),
      m_watchedWindowDuration(
          new DurationSlider(BoundSetting<double>(preferences, Settings::timerWatchedWindowDuration), 1, 10)),
      m_hideDoneToday(new BoundToggle(QStringLiteral("Hide events done today"),
                                      BoundSetting<bool>(preferences, Settings::timerHideDoneToday))),
      m_remindMe(new GW2Picker(remindMeLabels)),
      m_playSound(
          new BoundToggle(QStringLiteral("Play a sound"), BoundSetting<bool>(preferences, Settings::timerPlaySound)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(new TitleBar(QStringLiteral("Show always if")));
    for (const Switch &entry : timelineSwitches()) {
        m_switches << new BoundToggle(QString::fromUtf8(entry.label), BoundSetting<bool>(preferences, entry.setting));
        layout->addWidget(m_switches.last());
    }
    layout->addSpacing(reloadSpace);
    layout->addWidget(m_reloadButton);
    layout->addSpacing(reloadSpace);
    layout->addWidget(m_hideDoneToday);
    layout->addWidget(new TitleBar(QStringLiteral("Shown events - time window")));
    layout->addWidget(sliderRow(m_windowDuration, QStringLiteral("h")));
    layout->addWidget(new TitleBar(QStringLiteral("Next watched event - time window")));
    layout->addWidget(sliderRow(m_watchedWindowDuration, QStringLiteral("m")));
    layout->addWidget(remindMeRow(preferences));
    layout->addWidget(m_playSound);
    layout->addStretch();
}

// "Remind me" and its picker, which shows the stored choice and stores each one made.
QWidget *TimerSettingsView::remindMeRow(Preferences &preferences)
{
    BoundSetting<QString> setting(preferences, Settings::timerRemindMe);
    const auto showStored = [this, setting] {
        const QSignalBlocker quiet(m_remindMe);
        m_remindMe->setSelected(int(remindMeFromText(setting.get())));
    };
    showStored();
    setting.onChange(m_remindMe, showStored);
    connect(m_remindMe, &GW2Picker::selectedChanged, m_remindMe,
            [setting, showStored](std::optional<int> chosen) mutable {
                if (!chosen || !setting.set(remindMeText(RemindMe(*chosen))))
                    showStored();
            });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Theme::Metrics::titlePadding, 0, Theme::Metrics::titlePadding, 0);
    layout->addWidget(themedLabel(QStringLiteral("Remind me")), 0, Qt::AlignVCenter);
    layout->addWidget(m_remindMe, 0, Qt::AlignVCenter);
    layout->addStretch();
    return row;
}

// "1h", the slider, "6h", and the step it stands on.
QWidget *TimerSettingsView::sliderRow(DurationSlider *slider, const QString &unit)
{
    // Labels as wide as the widest of both rows ("10m"), so that the two sliders line up.
    const auto sized = [](QLabel *label, Qt::Alignment alignment) {
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("10m")));
        label->setAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    const auto endLabel = [&](int value, Qt::Alignment alignment) {
        return sized(themedLabel(QString::number(value) + unit), alignment);
    };
    QLabel *current = sized(themedLabel({}, Theme::Fonts::button(), Theme::accent), Qt::AlignRight);
    const auto showCurrent = [current, slider, unit] { current->setText(QString::number(slider->value()) + unit); };
    showCurrent();
    connect(slider, &DurationSlider::valueChanged, current, showCurrent);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Theme::Metrics::titlePadding, 0, Theme::Metrics::titlePadding, 0);
    layout->addWidget(endLabel(slider->minimum(), Qt::AlignRight), 0, Qt::AlignVCenter);
    layout->addWidget(slider, 1, Qt::AlignVCenter);
    layout->addWidget(endLabel(slider->maximum(), Qt::AlignLeft), 0, Qt::AlignVCenter);
    layout->addWidget(current, 0, Qt::AlignVCenter);
    return row;
}
