#pragma once

#include "app/preferences.h"

#include <QObject>

// A view's handle on one setting: reading reads the store at that moment, assigning
// writes it, and `onChange` calls back whenever any writer changes that key.
template <typename T>
class BoundSetting {
public:
    BoundSetting(Preferences &preferences, const Setting<T> &setting)
        : m_preferences(preferences), m_setting(setting)
    {
    }

    T get() const { return m_preferences.value(m_setting); }
    bool set(const T &value) { return write(value); }
    const char *key() const { return m_setting.key; }

    template <typename Callback>
    QMetaObject::Connection onChange(QObject *context, Callback callback) const
    {
        const QString key = QString::fromLatin1(m_setting.key);
        return QObject::connect(&m_preferences, &Preferences::changed, context,
                                [key, callback](const QString &changedKey) {
                                    if (changedKey == key)
                                        callback();
                                });
    }

private:
    bool write(const QString &value) { return m_preferences.setString(m_setting.key, value); }
    bool write(bool value) { return m_preferences.setBoolean(m_setting.key, value); }
    bool write(double value) { return m_preferences.setNumber(m_setting.key, value); }
    bool write(const QStringList &value) { return m_preferences.setStrings(m_setting.key, value); }

    Preferences &m_preferences;
    Setting<T> m_setting;
};
