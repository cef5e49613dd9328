#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class DurationSlider;
class GW2Picker;
class GW2Toggle;
class MsgButton;
class Preferences;

// The "Timers" page of the settings: which kinds of events always enter the timeline, a
// button that rebuilds it with them, whether events done today are left out, how far ahead
// the timers list and the watched events look, and how watched events are announced. Every row reads and writes its setting directly.
class TimerSettingsView : public QWidget {
    Q_OBJECT
public:
    TimerSettingsView(Preferences &preferences, std::function<void()> rebuildTimeline, QWidget *parent = nullptr);

    const QList<GW2Toggle *> &switches() const { return m_switches; }
    MsgButton *reloadButton() const { return m_reloadButton; }
    DurationSlider *windowDurationSlider() const { return m_windowDuration; }
    DurationSlider *watchedWindowDurationSlider() const { return m_watchedWindowDuration; }
    GW2Toggle *hideDoneTodayToggle() const { return m_hideDoneToday; }
    GW2Picker *remindMePicker() const { return m_remindMe; }
    GW2Toggle *playSoundToggle() const { return m_playSound; }

private:
    QWidget *sliderRow(DurationSlider *slider, const QString &unit);
    QWidget *remindMeRow(Preferences &preferences);

    QList<GW2Toggle *> m_switches;
    MsgButton *m_reloadButton;
    DurationSlider *m_windowDuration;
    DurationSlider *m_watchedWindowDuration;
    GW2Toggle *m_hideDoneToday;
    GW2Picker *m_remindMe;
    GW2Toggle *m_playSound;
};
