#pragma once

#include <QByteArray>

struct xcb_connection_t;

// A top-level window of another X client (its own connection), with the given WM_CLASS,
// for tests that need an application in front that is not this process.
class ForeignWindow {
public:
    explicit ForeignWindow(const QByteArray &wmClass);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow &) = delete;
    ForeignWindow &operator=(const ForeignWindow &) = delete;

    quint32 id() const { return m_window; }
    // Asks the window manager to make it the active window and waits until it is.
    bool activate() const;

private:
    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
};
