#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The persistent key-value store of the settings: one SQLite file, one committed
// transaction per write, so a crash never loses or corrupts a committed value.
// A value stored with another type reads as absent.
//
// A file that cannot be opened or is not a settings store is moved aside, whole, and a
// fresh store takes its place; a read-only file is read and left as it is; a write that
// fails (a lock held elsewhere is waited for 250 ms at most) is reported. What the player
// must know of all this is the `notice`.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    ~SettingsStore() override;

    // $XDG_CONFIG_HOME/kettlewick/settings.sqlite3
    static QString defaultFilePath();

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }
    // Where an unreadable file was moved to; empty when none was.
    QString brokenCopyPath() const { return m_brokenCopyPath; }
    // One line for the player: how the store was found at start and the last write that
    // failed; empty while all is well.
    QString notice() const;

    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    std::optional<QStringList> strings(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    bool contains(const QString &key) const;
    // Every stored value by key, each as the type it was stored with (QString, bool, double,
    // QStringList, QByteArray); one read of the whole file.
    QHash<QString, QVariant> values() const;

    // Each returns false when the value could not be committed, and says so in `notice`.
    bool setString(const QString &key, const QString &value);
    bool setBoolean(const QString &key, bool value);
    bool setNumber(const QString &key, double value);
    bool setStrings(const QString &key, const QStringList &value);
    bool setData(const QString &key, const QByteArray &value);
    bool remove(const QString &key);

signals:
    void noticeChanged();

private:
    enum class Found { Usable, Busy, Broken };

    void open();
    bool openConnection(bool readOnly);
    Found inspect() const;
    bool moveAside();
    bool createPrivateFile() const;
    bool prepare();
    void writeFailed(const QString &key, const QString &error);

    std::optional<QVariant> read(const QString &key, const char *type) const;
    bool write(const QString &key, const char *type, const QVariant &value);

    QString m_filePath;
    QString m_connectionName;
    bool m_open = false;
    QString m_brokenCopyPath;
    QString m_startNotice;
    QString m_writeFailure;
};
