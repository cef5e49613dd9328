#pragma once

#include "app/bound_setting.h"

#include <QStringList>

// The watched list: event names, not occurrences, so a name watched from one card is
// watched in every section. Kept in "events.watching" as a JSON array of strings; text
// that is not such an array reads as the empty list and is replaced at the next change.
class WatchedEvents {
public:
    explicit WatchedEvents(Preferences &preferences);

    QStringList names() const { return decode(m_setting.get()); }
    bool contains(const QString &name) const { return names().contains(name); }
    // Removes the first copy of `name` when the list has one, else appends it.
    void toggle(const QString &name);

    template <typename Callback>
    QMetaObject::Connection onChange(QObject *context, Callback callback) const
    {
        return m_setting.onChange(context, callback);
    }

    static QStringList decode(const QString &text);
    static QString encode(const QStringList &names);

private:
    BoundSetting<QString> m_setting;
};
