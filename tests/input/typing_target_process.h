#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The typing target (a text field in a window of its own process), started for a test.
class TypingTargetProcess {
public:
    explicit TypingTargetProcess(const QString &applicationName = {});
    ~TypingTargetProcess();

    // Starts the process and waits until its window is shown; false when it did not start.
    bool start();
    quint32 window() const { return m_window; }
    // What the text field holds now.
    QString text() const;
    // Every key press so far: "<Qt key> <Qt modifiers>".
    QStringList keyPresses() const;

private:
    QString m_applicationName;
    QTemporaryDir m_directory;
    QProcess m_process;
    quint32 m_window = 0;
};
