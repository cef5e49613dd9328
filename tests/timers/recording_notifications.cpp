#include "timers/recording_notifications.h"

namespace {

const QString connectionName = QStringLiteral("recording-notifications");
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");

} // namespace

RecordingNotifications::RecordingNotifications(const QStringList &capabilities)
    : m_capabilities(capabilities), m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
{
    m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                        QDBusConnection::ExportAllSlots)
                   && m_bus.registerService(serviceName);
}

RecordingNotifications::~RecordingNotifications()
{
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(connectionName);
}

QStringList RecordingNotifications::GetCapabilities()
{
    return m_capabilities;
}

// The notification protocol: a replacing notification keeps the id it replaces.
uint RecordingNotifications::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body, const QStringList &,
                                    const QVariantMap &hints, int)
{
    const uint id = replacesId ? replacesId : ++m_lastId;
    m_calls << NotifyCall{appName, replacesId, appIcon, summary, body, hints, id};
    return id;
}
