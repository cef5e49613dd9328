#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The Win32 stand-in game (stand_in_game.c) under Wine, in a Wine prefix of its own that is
// prepared once; what its message loop received is read back from its log.
class WineGame {
public:
    WineGame();
    ~WineGame();

    // Builds the program and prepares the prefix; the error when either fails.
    QString prepare();
    // Starts the game, reading its queue once every `frameMilliseconds` (0: at every message),
    // and waits until its window is shown and active.
    bool start(int frameMilliseconds = 0);
    void stop();

    // The characters of its WM_CHAR messages since the last mark, control characters but
    // Tab left out.
    QString text() const;
    // Its WM_KEYDOWN and WM_SYSKEYDOWN messages since the last mark: "<virtual key> <Alt
    // held>", in hex and 0 or 1.
    QStringList keyDowns() const;
    // What came so far is left out from now on.
    void mark() { m_mark = allLogLines().size(); }
    // Every line it logged, for failure messages.
    QStringList allLogLines() const;

private:
    QStringList logLines() const { return allLogLines().mid(m_mark); }
    QProcessEnvironment environment() const;

    QTemporaryDir m_directory;
    QProcess m_process;
    qsizetype m_mark = 0;
};
