#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// One Notify call as the notification service received it.
struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QVariantMap hints;
    uint id = 0; // the id it answered
};

// A notification service of the test on the session bus: it owns org.freedesktop.Notifications
// on a connection of its own, so calls reach it through the bus daemon as they would reach the
// desktop's, and records every Notify call.
class RecordingNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit RecordingNotifications(const QStringList &capabilities = {QStringLiteral("body")});
    ~RecordingNotifications() override;

    bool isRegistered() const { return m_registered; }
    const QList<NotifyCall> &calls() const { return m_calls; }

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);

private:
    QStringList m_capabilities;
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<NotifyCall> m_calls;
    uint m_lastId = 0;
};
