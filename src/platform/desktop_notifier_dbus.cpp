#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstdio>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString applicationName = QStringLiteral("Kettlewick");
const QString applicationId = QStringLiteral("morrowfen.Kettlewick"); // also the installed icon's name
constexpr int serverDefaultTimeout = -1;

QVariantMap hintsOf(const DesktopNotification &notification)
{
    QVariantMap hints { { QStringLiteral("desktop-entry"), applicationId } };
    if (notification.soundName.isEmpty())
        hints.insert(QStringLiteral("suppress-sound"), true);
    else
        hints.insert(QStringLiteral("sound-name"), notification.soundName);
    return hints;
}

QDBusMessage notifyCall(const DesktopNotification &notification)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << applicationName << uint(notification.replacesId) << applicationId << notification.summary
         << notification.body << QStringList() << hintsOf(notification) << serverDefaultTimeout;
    return call;
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent) {}

// The service's capabilities first: whether it plays sound hints decides whether the caller
// plays the sound itself.
void DesktopNotifier::show(const DesktopNotification &notification, QObject *context, Shown shown)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        reportUnavailable(bus.lastError().message());
        shown(std::nullopt);
        return;
    }
    const QDBusMessage capabilities =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    whenAnswered<QStringList>(bus.asyncCall(capabilities), context, shown, [=, this](const QStringList &names) {
        const bool playsSound = names.contains(QStringLiteral("sound"));
        whenAnswered<uint>(bus.asyncCall(notifyCall(notification)), context, shown, [=, this](uint id) {
            m_reportedUnavailable = false;
            shown(ShownNotification{id, playsSound});
        });
    });
}

template <typename Answer, typename Handler>
void DesktopNotifier::whenAnswered(const QDBusPendingCall &call, QObject *context, const Shown &shown,
                                   Handler handler)
{
    // Owned by the context, so nothing of a call outlives the one who asked.
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    connect(watcher, &QDBusPendingCallWatcher::finished, context, [=, this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<Answer> reply = *finished;
        if (reply.isError()) {
            reportUnavailable(reply.error().message());
            shown(std::nullopt);
            return;
        }
        handler(reply.value());
    });
}

void DesktopNotifier::reportUnavailable(const QString &error)
{
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    const QString line = QStringLiteral("Desktop notifications are unavailable: ") + error.simplified();
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}
