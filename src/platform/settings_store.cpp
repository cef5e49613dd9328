#include "settings_store.h"

#include <QDateTime>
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

// A write waits this long for a lock held by another program, then fails: long enough for
// another writer's commit, short enough not to freeze the overlay.
constexpr int busyTimeoutMilliseconds = 250;

// SQLite's primary result codes, as QtSql gives them in nativeErrorCode.
const QString sqliteBusy = QStringLiteral("5");
const QString sqliteLocked = QStringLiteral("6");

const QStringList companionSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm")};

QString nextConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("kettlewick-settings-%1").arg(counter++);
}

void report(const QString &what, const QSqlError &error)
{
    QTextStream(stdout) << "settings store: " << what << ": " << error.text() << Qt::endl;
}

bool isBusy(const QSqlError &error)
{
    return error.nativeErrorCode() == sqliteBusy || error.nativeErrorCode() == sqliteLocked;
}

// A file of no bytes holds no store; its write-ahead log may still hold every commit.
bool emptyWithoutLog(const QString &filePath)
{
    return QFileInfo(filePath).size() == 0 && QFileInfo(filePath + QStringLiteral("-wal")).size() == 0;
}

QString freeBrokenCopyPath(const QString &filePath)
{
    const QString stem =
        filePath + QStringLiteral(".broken-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = stem;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = stem + QStringLiteral("-%1").arg(number);
    return candidate;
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

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent), m_filePath(filePath), m_connectionName(nextConnectionName())
{
    open();
}

SettingsStore::~SettingsStore()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void SettingsStore::open()
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    const QFileInfo file(m_filePath);
    if (file.exists()) {
        // The user's own choice: a read-only file is read, never made writable. Its mode,
        // not the access check, says so: root may write anything.
        const bool readOnly = file.isFile() && !(file.permissions() & QFileDevice::WriteOwner);
        Found found = Found::Broken;
        if (file.isFile() && !emptyWithoutLog(m_filePath) && openConnection(readOnly))
            found = inspect();
        if (found == Found::Usable && readOnly) {
            m_open = true;
            m_startNotice = QStringLiteral("The settings file %1 is read-only: changes are not saved.").arg(m_filePath);
            return;
        }
        if (found == Found::Usable) {
            m_open = prepare();
            return;
        }
        if (found == Found::Busy) {
            // Another program holds the file; it is not broken, so it is left alone.
            prepare();
            m_open = true;
            m_startNotice = QStringLiteral("The settings file %1 is in use by another program: changes may not be saved.")
                                .arg(m_filePath);
            return;
        }
        QSqlDatabase::database(m_connectionName, false).close();
        if (!moveAside()) {
            m_startNotice = QStringLiteral("The old settings could not be read, and %1 could not be moved aside: "
                                           "changes are not saved.")
                                .arg(m_filePath);
            return;
        }
        m_startNotice = QStringLiteral("The old settings could not be read: a copy is in %1, and fresh settings "
                                       "are in use.")
                            .arg(m_brokenCopyPath);
    }
    m_open = createPrivateFile() && openConnection(false) && prepare();
    if (!m_open && m_startNotice.isEmpty())
        m_startNotice = QStringLiteral("The settings file %1 could not be created: changes are not saved.").arg(m_filePath);
}

bool SettingsStore::openConnection(bool readOnly)
{
    QSqlDatabase database = QSqlDatabase::contains(m_connectionName)
                                ? QSqlDatabase::database(m_connectionName, false)
                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(m_filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMilliseconds);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    if (!database.open()) {
        report(QStringLiteral("cannot open ") + m_filePath, database.lastError());
        return false;
    }
    return true;
}

// Whether the file is a settings store: an SQLite file that passes its own check and holds
// no tables, or the settings table among them.
SettingsStore::Found SettingsStore::inspect() const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        report(QStringLiteral("cannot read ") + m_filePath, query.lastError());
        return isBusy(query.lastError()) ? Found::Busy : Found::Broken;
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return Found::Broken;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return isBusy(query.lastError()) ? Found::Busy : Found::Broken;
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    if (tables.isEmpty())
        return Found::Usable;
    if (!tables.contains(QLatin1String("settings")) || !query.exec(QStringLiteral("PRAGMA table_info(settings)")))
        return Found::Broken;
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    for (const char *column : {"key", "type", "value"}) {
        if (!columns.contains(QLatin1String(column)))
            return Found::Broken;
    }
    return Found::Usable;
}

// The unreadable file and its log keep their bytes and their mode under the new name, so
// the player, or a tool, can still get at what they hold.
bool SettingsStore::moveAside()
{
    const QString copy = freeBrokenCopyPath(m_filePath);
    if (!QFile::rename(m_filePath, copy) && !QDir().rename(m_filePath, copy))
        return false;
    for (const QString &suffix : companionSuffixes) {
        if (QFileInfo::exists(m_filePath + suffix))
            QFile::rename(m_filePath + suffix, copy + suffix);
    }
    m_brokenCopyPath = copy;
    QTextStream(stdout) << "settings store: " << m_filePath << " could not be read; moved to " << copy << Qt::endl;
    return true;
}

// Settings hold nothing secret, but they are the user's own: a new file is private. A file
// that exists keeps the mode the user gave it.
bool SettingsStore::createPrivateFile() const
{
    QFile file(m_filePath);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool SettingsStore::prepare()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // A removed value (a key moved to the secret service) must not linger in free pages.
    query.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    if (query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")))
        return true;
    report(QStringLiteral("cannot create the settings table"), query.lastError());
    return false;
}

QString SettingsStore::notice() const
{
    if (m_startNotice.isEmpty() || m_writeFailure.isEmpty())
        return m_startNotice + m_writeFailure;
    return m_startNotice + u' ' + m_writeFailure;
}

void SettingsStore::writeFailed(const QString &key, const QString &error)
{
    QTextStream(stdout) << "settings store: cannot write " << key << ": " << error << Qt::endl;
    m_writeFailure = QStringLiteral("A change of the settings could not be saved (%1).").arg(error);
    emit noticeChanged();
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
    if (!m_open) {
        writeFailed(key, QStringLiteral("the settings file is not open"));
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("INSERT INTO settings (key, type, value) VALUES (?, ?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
    query.addBindValue(key);
    query.addBindValue(QString::fromLatin1(type));
    query.addBindValue(value);
    if (!query.exec()) {
        writeFailed(key, query.lastError().text());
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
    if (!m_open) {
        writeFailed(key, QStringLiteral("the settings file is not open"));
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        writeFailed(key, query.lastError().text());
        return false;
    }
    // The write-ahead log still holds the old page until it is checkpointed away.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}
