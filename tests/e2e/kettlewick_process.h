#pragma once

#include "e2e/overlay_windows.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The application built for these tests (every server on the loopback port), started in a
// process of its own with the settings folder, clock and time zone it is given.
class KettlewickProcess {
public:
    explicit KettlewickProcess(const QString &configHome);
    ~KettlewickProcess();
    KettlewickProcess(const KettlewickProcess &) = delete;
    KettlewickProcess &operator=(const KettlewickProcess &) = delete;

    // The process sees `localTime` ("2026-12-21 10:00:00") in `timeZone` as it starts; its
    // clock runs on from there.
    void setClock(const QString &localTime, const QString &timeZone);
    // Screen readers (and the tests) may read its widgets over the accessibility bus.
    void exposeToScreenReaders();

    // Starts it; false when it would not run.
    bool launch();
    // Starts it and waits until it has created its four windows.
    bool start();
    qint64 processId() const { return m_process.processId(); }
    // Its windows as they are now (all four exist from the start on).
    OverlayWindows windows() const;
    QList<bool> mapped() const { return windows().mapped(); }
    const XWindows &display() const { return m_display; }
    // Whether the window manager names its main window the active one.
    bool mainWindowIsActive() const { return m_display.activeWindow() == windows().main.id; }
    // Right-clicks the corner icon and waits until the menu it opens is on screen.
    bool openMenu();

    // SIGKILL: no chance to finish anything; a key it was typing is let go of afterwards.
    void kill();
    bool waitForExit(int timeoutMilliseconds = 5000);
    int exitCode() const { return m_process.exitCode(); }
    QString output(); // everything it wrote so far, for failure messages

private:
    int shownPopups() const;

    XWindows m_display;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QString m_output;
};
