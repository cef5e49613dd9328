#pragma once

#include "app/status_menu.h"

#include <QObject>
#include <QSystemTrayIcon>

class AppObserver;

// The application's entry for the mouse: the status item (a tray icon) with the
// application's menu, which the corner icon also opens on a right-click.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(AppObserver &appObserver, QObject *parent = nullptr);

    StatusMenu &menu() { return m_menu; }

private:
    AppObserver &m_appObserver;
    StatusMenu m_menu;
    QSystemTrayIcon m_statusBarIcon;
};
