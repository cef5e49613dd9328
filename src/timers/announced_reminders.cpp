#include "timers/announced_reminders.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qint64 keptMinutes = 24 * 60;
const QString atKey = QStringLiteral("at");
const QString momentKey = QStringLiteral("moment");
const QString idKey = QStringLiteral("id");

QString momentText(ReminderMoment moment)
{
    return moment == ReminderMoment::start ? QStringLiteral("start") : QStringLiteral("gathering");
}

} // namespace

AnnouncedReminders::AnnouncedReminders(Preferences &preferences) : m_setting(preferences, Settings::announcedReminders)
{
}

std::optional<AnnouncedReminders::Entry> AnnouncedReminders::find(const QString &occurrence) const
{
    const QJsonObject all = entries();
    if (!all.contains(occurrence))
        return std::nullopt;
    const QJsonObject entry = all.value(occurrence).toObject();
    const ReminderMoment moment = entry.value(momentKey).toString() == momentText(ReminderMoment::start)
                                      ? ReminderMoment::start
                                      : ReminderMoment::gathering;
    return Entry{moment, quint32(entry.value(idKey).toInteger())};
}

void AnnouncedReminders::record(const QString &occurrence, qint64 utcMinute, ReminderMoment moment)
{
    QJsonObject all = entries();
    for (auto entry = all.begin(); entry != all.end();) {
        if (entry.value().toObject().value(atKey).toInteger() < utcMinute - keptMinutes)
            entry = all.erase(entry);
        else
            ++entry;
    }
    QJsonObject entry = all.value(occurrence).toObject();
    entry.insert(atKey, utcMinute);
    entry.insert(momentKey, momentText(moment));
    all.insert(occurrence, entry);
    store(all);
}

void AnnouncedReminders::setNotificationId(const QString &occurrence, quint32 id)
{
    QJsonObject all = entries();
    if (!all.contains(occurrence))
        return;
    QJsonObject entry = all.value(occurrence).toObject();
    entry.insert(idKey, qint64(id));
    all.insert(occurrence, entry);
    store(all);
}

// Text that is not such an object (hand-edited, or from nowhere yet) reads as no reminders given.
QJsonObject AnnouncedReminders::entries() const
{
    return QJsonDocument::fromJson(m_setting.get().toUtf8()).object();
}

void AnnouncedReminders::store(const QJsonObject &entries)
{
    m_setting.set(QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
}
