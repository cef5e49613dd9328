#pragma once

#include <QDBusPendingCall>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A notification as the desktop shows it.
struct DesktopNotification {
    QString summary;
    QString body;
    QString soundName;      // a sound of the desktop's theme for the service to play; empty: silent
    quint32 replacesId = 0; // the shown notification this one takes the place of; 0 for none
};

// What the notification service made of a notification.
struct ShownNotification {
    quint32 id = 0;          // to replace it later
    bool playsSound = false; // the service plays sound hints itself
};

// Shows notifications through the desktop's notification service (org.freedesktop.Notifications
// on the session bus). Calls never wait for the service: the answer comes back to a callback.
// Without a service the notifier says so in one line on standard output, once until a service
// answers again.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using Shown = std::function<void(std::optional<ShownNotification>)>;

    explicit DesktopNotifier(QObject *parent = nullptr);

    // `shown` runs on the main thread with the service's answer, or with nothing when no service
    // answers; never after `context` is gone.
    void show(const DesktopNotification &notification, QObject *context, Shown shown);

private:
    template <typename Answer, typename Handler>
    void whenAnswered(const QDBusPendingCall &call, QObject *context, const Shown &shown, Handler handler);
    void reportUnavailable(const QString &error);

    bool m_reportedUnavailable = false;
};
