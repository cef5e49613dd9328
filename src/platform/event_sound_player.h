#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

// Plays the short sounds of the desktop's sound theme, by their freedesktop names
// ("message-new-instant", "alarm-clock-elapsed"). Playing never holds up the caller: some sound
// drivers play to the end before they return, so each sound is played on a thread of its own.
class EventSoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit EventSoundPlayer(QObject *parent = nullptr);
    ~EventSoundPlayer() override; // waits for a sound still playing

    void play(const QString &soundName);

signals:
    // On the main thread once the sound has played, or could not be (no sound device, no such
    // sound in the theme): then `error` says why, else it is empty.
    void finished(const QString &soundName, const QString &error);

private:
    QThreadPool m_thread; // one thread, so sounds queue up rather than overlap
};
