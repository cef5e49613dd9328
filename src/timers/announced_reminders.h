#pragma once

#include "app/bound_setting.h"

#include <QJsonObject>

#include <optional>

// The moments of an occurrence a reminder is given for, in the order they come.
enum class ReminderMoment { gathering, start };

// The reminders given so far, by occurrence, with the notification that showed them: kept in
// "reminders.announced" as JSON text, so that a restart gives none twice and the start of an
// occurrence still replaces the notification of its gathering. Entries a day old are dropped.
class AnnouncedReminders {
public:
    struct Entry {
        ReminderMoment moment = ReminderMoment::gathering; // the latest given
        quint32 notificationId = 0;                        // 0 until the desktop has answered
    };

    explicit AnnouncedReminders(Preferences &preferences);

    // `occurrence` names one occurrence for good; `utcMinute` (minutes since 1970) is when it gathers.
    std::optional<Entry> find(const QString &occurrence) const;
    void record(const QString &occurrence, qint64 utcMinute, ReminderMoment moment);
    void setNotificationId(const QString &occurrence, quint32 id);

private:
    QJsonObject entries() const;
    void store(const QJsonObject &entries);

    BoundSetting<QString> m_setting;
};
