#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The persistent key-value store of the settings: one SQLite file, one committed
// transaction per write, so a crash never loses or corrupts a committed value.
// A value stored with another type reads as absent.
class SettingsStore {
public:
    explicit SettingsStore(const QString &filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // $XDG_CONFIG_HOME/kettlewick/settings.sqlite3
    static QString defaultFilePath();

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }

    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    std::optional<QStringList> strings(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    bool contains(const QString &key) const;
    // Every stored value by key, each as the type it was stored with (QString, bool, double,
    // QStringList, QByteArray); one read of the whole file.
    QHash<QString, QVariant> values() const;

    // Each returns false when the value could not be committed.
    bool setString(const QString &key, const QString &value);
    bool setBoolean(const QString &key, bool value);
    bool setNumber(const QString &key, double value);
    bool setStrings(const QString &key, const QStringList &value);
    bool setData(const QString &key, const QByteArray &value);
    bool remove(const QString &key);

private:
    std::optional<QVariant> read(const QString &key, const char *type) const;
    bool write(const QString &key, const char *type, const QVariant &value);

    QString m_filePath;
    QString m_connectionName;
    bool m_open = false;
};
