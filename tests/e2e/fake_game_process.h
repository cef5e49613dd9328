#pragma once

#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>

// The stand-in game window, running in a process of its own, and what its text field received.
class FakeGameProcess : public QObject {
    Q_OBJECT
public:
    FakeGameProcess();
    ~FakeGameProcess() override;

    // Starts the game and waits until its window is shown.
    bool start();
    quint32 window() const { return m_window; }
    bool activate() const;

    // Every key press so far, as the player would read it: texts as typed, "⏎" for Enter and
    // Return, "⇥" for Tab, and "<Ctrl+Shift+F6>" for keys pressed with Control, Alt or Meta
    // and for keys without text. Modifier keys pressed on their own leave nothing.
    QString transcript() const { return m_transcript; }
    void clearTranscript() { m_transcript.clear(); }
    // Whether every key the game saw go down has come up again. The application lets go of
    // a chord it pressed (the action camera's Control and Shift) only after its last key,
    // so input sent before then would arrive with those keys still held.
    bool keysReleased() const { return m_keysDown.isEmpty(); }
    // Every line the game printed: its key events in order, for failure messages.
    QString events() const { return m_events; }

private:
    void readLines();
    void record(int key, const QString &text, Qt::KeyboardModifiers modifiers);

    QProcess m_process;
    quint32 m_window = 0;
    QString m_transcript;
    QString m_events;
    QSet<quint32> m_keysDown;
};
