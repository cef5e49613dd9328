#include "timers/watched_events.h"

#include <QJsonArray>
#include <QJsonDocument>

WatchedEvents::WatchedEvents(Preferences &preferences) : m_setting(preferences, Settings::watchedEvents) {}

void WatchedEvents::toggle(const QString &name)
{
    QStringList list = names();
    if (!list.removeOne(name))
        list.append(name);
    m_setting.set(encode(list));
}

QStringList WatchedEvents::decode(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return {};
    QStringList names;
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return {}; // a list of names or nothing, never a part of one
        names << value.toString();
    }
    return names;
}

QString WatchedEvents::encode(const QStringList &names)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
}
