#include "app/app_delegate.h"

#include "app/app_observer.h"
#include "ui/assets.h"
#include "ui/seamless_window.h"

#include <QCoreApplication>
#include <QTextStream>

AppDelegate::AppDelegate(AppObserver &appObserver, QObject *parent)
    : QObject(parent),
      m_appObserver(appObserver),
      m_menu(appObserver.addAppMenuItem, appObserver.credentials(), appObserver.clipboardManager())
{
    connect(&m_menu, &StatusMenu::quitRequested, qApp, &QCoreApplication::quit);

    m_statusBarIcon.setIcon(QIcon(Assets::pixmap(QStringLiteral("kettlewick"), {64, 64})));
    m_statusBarIcon.setToolTip(QStringLiteral("Kettlewick"));
    m_statusBarIcon.setContextMenu(&m_menu);
    // Qt shows the item as soon as a tray exists, also one that starts later.
    m_statusBarIcon.show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QTextStream(stdout) << "No system tray found: the Kettlewick menu is on the corner icon's right-click"
                            << Qt::endl;

    m_appObserver.icon->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_appObserver.icon, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { m_menu.popup(m_appObserver.icon->mapToGlobal(position)); });
}
