#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <atomic>

namespace {

constexpr const char *stringType = "string";
constexpr const char *boolType = "bool";
constexpr const char *doubleType = "double";
constexpr const char *stringsType = "strings";
constexpr const char *dataType = "data";

QString nextConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("kettlewick-settings-%1").arg(counter++);
}

void report(const QString &what, const QSqlError &error)
{
    QTextStream(stdout) << "settings store: " << what << ": " << error.text() << Qt::endl;
}

std::optional<QStringList> decodeStrings(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &entry : document.array()) {
        if (!entry.isString())
            return std::nullopt;
        list.append(entry.toString());
    }
    return list;
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath)
    : m_filePath(filePath), m_connectionName(nextConnectionName())
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(filePath);
    if (!database.open()) {
        report(QStringLiteral("cannot open ") + filePath, database.lastError());
        return;
    }
    // Settings hold nothing secret, but they are the user's own: keep them private.
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QSqlQuery query(database);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // A removed value (a key moved to the secret service) must not linger in free pages.
    query.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    m_open = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"));
    if (!m_open)
        report(QStringLiteral("cannot create the settings table"), query.lastError());
}

SettingsStore::~SettingsStore()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString SettingsStore::defaultFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/kettlewick/settings.sqlite3");
}

std::optional<QVariant> SettingsStore::read(const QString &key, const char *type) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ? AND type = ?"));
    query.addBindValue(key);
    query.addBindValue(QString::fromLatin1(type));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0);
}

bool SettingsStore::write(const QString &key, const char *type, const QVariant &value)
{
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO settings (key, type, value) VALUES (?, ?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
    query.addBindValue(key);
    query.addBindValue(QString::fromLatin1(type));
    query.addBindValue(value);
    if (!query.exec()) {
        report(QStringLiteral("cannot write ") + key, query.lastError());
        return false;
    }
    return true;
}

std::optional<QString> SettingsStore::string(const QString &key) const
{
    if (auto value = read(key, stringType))
        return value->toString();
    return std::nullopt;
}

std::optional<bool> SettingsStore::boolean(const QString &key) const
{
    if (auto value = read(key, boolType))
        return value->toLongLong() != 0;
    return std::nullopt;
}

std::optional<double> SettingsStore::number(const QString &key) const
{
    if (auto value = read(key, doubleType))
        return value->toDouble();
    return std::nullopt;
}

std::optional<QStringList> SettingsStore::strings(const QString &key) const
{
    if (auto value = read(key, stringsType))
        return decodeStrings(value->toString());
    return std::nullopt;
}

std::optional<QByteArray> SettingsStore::data(const QString &key) const
{
    if (auto value = read(key, dataType))
        return value->toByteArray();
    return std::nullopt;
}

bool SettingsStore::contains(const QString &key) const
{
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT 1 FROM settings WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next();
}

QHash<QString, QVariant> SettingsStore::values() const
{
    QHash<QString, QVariant> values;
    if (!m_open)
        return values;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT key, type, value FROM settings"))) {
        report(QStringLiteral("cannot read the settings"), query.lastError());
        return values;
    }
    while (query.next()) {
        const QString key = query.value(0).toString();
        const QString type = query.value(1).toString();
        const QVariant value = query.value(2);
        if (type == QLatin1String(stringType))
            values.insert(key, value.toString());
        else if (type == QLatin1String(boolType))
            values.insert(key, value.toLongLong() != 0);
        else if (type == QLatin1String(doubleType))
            values.insert(key, value.toDouble());
        else if (type == QLatin1String(dataType))
            values.insert(key, value.toByteArray());
        else if (type == QLatin1String(stringsType)) {
            if (auto list = decodeStrings(value.toString()))
                values.insert(key, *list);
        }
    }
    return values;
}

bool SettingsStore::setString(const QString &key, const QString &value)
{
    return write(key, stringType, value);
}

bool SettingsStore::setBoolean(const QString &key, bool value)
{
    return write(key, boolType, value ? 1 : 0);
}

bool SettingsStore::setNumber(const QString &key, double value)
{
    return write(key, doubleType, value);
}

bool SettingsStore::setStrings(const QString &key, const QStringList &value)
{
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact);
    return write(key, stringsType, QString::fromUtf8(json));
}

bool SettingsStore::setData(const QString &key, const QByteArray &value)
{
    return write(key, dataType, value);
}

bool SettingsStore::remove(const QString &key)
{
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec())
        return false;
    // The write-ahead log still holds the old page until it is checkpointed away.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}
