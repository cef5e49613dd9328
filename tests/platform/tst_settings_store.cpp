#include "platform/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Another program that holds the settings file's write lock until it is told to let go.
class ForeignWriter {
public:
    explicit ForeignWriter(const QString &path)
    {
        m_process.start("python3", {"-c", "import sqlite3, sys\n"
                                          "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                          "c.execute('BEGIN IMMEDIATE')\n"
                                          "c.execute(\"INSERT OR REPLACE INTO settings VALUES ('other', 'string', 'x')\")\n"
                                          "print('locked', flush=True)\n"
                                          "sys.stdin.read()\n",
                                    path});
        m_locked = m_process.waitForReadyRead(10000) && m_process.readAll().startsWith("locked");
    }
    ~ForeignWriter()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    bool locked() const { return m_locked; }

private:
    QProcess m_process;
    bool m_locked = false;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An SQLite file that is some other program's, not a settings store.
void writeOtherSchema(const QString &path, const QString &table)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "other-schema");
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec("CREATE TABLE " + table));
        QVERIFY(query.exec("INSERT INTO " + table.left(table.indexOf(' ')) + " VALUES ('a', 'b')"));
    }
    QSqlDatabase::removeDatabase("other-schema");
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_directory.isValid());
        m_path = m_directory.filePath(QStringLiteral("settings-%1.sqlite3").arg(++m_fileNumber));
    }

    void valuesOfEveryTypeSurviveReopening()
    {
        {
            SettingsStore store(m_path);
            QVERIFY(store.isOpen());
            QVERIFY(store.setString("general.windowToggleEvent", "⌃ + ⇧ + F5"));
            QVERIFY(store.setBoolean("timer.isTimer", true));
            QVERIFY(store.setNumber("timer.windowDuration", 2.75));
            QVERIFY(store.setStrings("apps.enabled", {"net.arena.Guild-Wars-2", "a \"quoted\", name"}));
            QVERIFY(store.setData("https://example.org/a.png", QByteArray("\x89PNG\0\x01", 6)));
        }
        SettingsStore store(m_path);
        QCOMPARE(store.string("general.windowToggleEvent"), QString("⌃ + ⇧ + F5"));
        QCOMPARE(store.boolean("timer.isTimer"), true);
        QCOMPARE(store.number("timer.windowDuration"), 2.75);
        QCOMPARE(store.strings("apps.enabled"), QStringList({"net.arena.Guild-Wars-2", "a \"quoted\", name"}));
        QCOMPARE(store.data("https://example.org/a.png"), QByteArray("\x89PNG\0\x01", 6));
    }

    void absentAndOtherTypedValuesReadAsAbsent()
    {
        SettingsStore store(m_path);
        QCOMPARE(store.string("missing"), std::nullopt);
        QVERIFY(store.setString("timer.isEvent", "true"));
        QCOMPARE(store.boolean("timer.isEvent"), std::nullopt);
        QCOMPARE(store.number("timer.isEvent"), std::nullopt);
        QVERIFY(store.setNumber("general.pasteClipoard", 1.0));
        QCOMPARE(store.boolean("general.pasteClipoard"), std::nullopt);
        QVERIFY(store.setStrings("events.watching", {"Tequatl the Sunless"}));
        QCOMPARE(store.string("events.watching"), std::nullopt);
        QVERIFY(store.contains("events.watching"));
    }

    void overwritingChangesTheType()
    {
        SettingsStore store(m_path);
        QVERIFY(store.setString("timer.windowDuration", "3"));
        QVERIFY(store.setNumber("timer.windowDuration", 4.5));
        QCOMPARE(store.number("timer.windowDuration"), 4.5);
        QCOMPARE(store.string("timer.windowDuration"), std::nullopt);
    }

    void keysAreDataNotSql()
    {
        SettingsStore store(m_path);
        const QString key = QStringLiteral("x'); DROP TABLE settings; --");
        QVERIFY(store.setString(key, "kept"));
        QVERIFY(store.setString("other", "also kept"));
        QCOMPARE(store.string(key), QString("kept"));
        QCOMPARE(store.string("other"), QString("also kept"));
        QCOMPARE(store.string("X'); DROP TABLE settings; --"), std::nullopt); // exact match only
    }

    void removeForgetsTheValue()
    {
        SettingsStore store(m_path);
        QVERIFY(store.setString("api.key", "SECRET-VALUE-123"));
        QVERIFY(store.remove("api.key"));
        QVERIFY(!store.contains("api.key"));
        QVERIFY(store.remove("never.stored"));
    }

    void everyWriteIsCommittedAtOnce()
    {
        SettingsStore writer(m_path);
        QVERIFY(writer.setBoolean("general.enableEmojiCommands", true));
        SettingsStore reader(m_path); // a second connection sees only committed data
        QCOMPARE(reader.boolean("general.enableEmojiCommands"), true);
    }

    void theFileIsPrivate()
    {
        SettingsStore store(m_path);
        QCOMPARE(QFile::permissions(m_path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    void faults_data();
    void faults();

    void aNewFileIsPrivateAndAnExistingOneKeepsItsMode()
    {
        QVERIFY(SettingsStore(m_path).setString("a", "b"));
        const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QVERIFY(QFile::setPermissions(m_path, readable));
        SettingsStore store(m_path);
        QVERIFY(store.setString("a", "c"));
        QCOMPARE(QFile::permissions(m_path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 readable & ~(QFileDevice::ReadUser | QFileDevice::WriteUser));
        QCOMPARE(store.notice(), QString());
    }

    void anUnopenableFileRefusesWrites()
    {
        SettingsStore store(QStringLiteral("/proc/kettlewick/settings.sqlite3"));
        QVERIFY(!store.isOpen());
        QVERIFY(!store.notice().isEmpty());
        QSignalSpy noticed(&store, &SettingsStore::noticeChanged);
        QVERIFY(!store.setString("a", "b"));
        QCOMPARE(noticed.size(), 1);
        QCOMPARE(store.string("a"), std::nullopt);
    }

private:
    // A store as the application leaves it, with a value of each kind.
    void writeReadableStore()
    {
        SettingsStore store(m_path);
        QVERIFY(store.setString("general.windowToggleEvent", "⌃ + ⇧ + F5"));
        QVERIFY(store.setBoolean("timer.isTimer", true));
        QVERIFY(store.setStrings("events.watching", {"Tequatl the Sunless"}));
        QVERIFY(store.setData("https://example.org/a.png", QByteArray(6000, 'p'))); // a few pages
    }

    static void expectTheReadableValues(const SettingsStore &store)
    {
        QCOMPARE(store.string("general.windowToggleEvent"), QString("⌃ + ⇧ + F5"));
        QCOMPARE(store.boolean("timer.isTimer"), true);
        QCOMPARE(store.strings("events.watching"), QStringList{"Tequatl the Sunless"});
    }

    QTemporaryDir m_directory;
    QString m_path;
    int m_fileNumber = 0;
};

void SettingsStoreTest::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("movedAside");
    for (const char *fault : {"random bytes", "truncated", "zero length", "directory", "other tables",
                              "settings table of other columns"})
        QTest::newRow(fault) << fault << true;
    QTest::newRow("read-only") << "read-only" << false;
    QTest::newRow("locked by another process") << "locked" << false;
}

// Each fault: the store opens, the player is told, nothing of a readable file is lost, and
// no write waits more than the lock's 250 ms.
void SettingsStoreTest::faults()
{
    QFETCH(QString, fault);
    QFETCH(bool, movedAside);
    if (fault == "random bytes") {
        QRandomGenerator random(17);
        QByteArray bytes(8192, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        writeFile(m_path, bytes);
    } else if (fault == "truncated") {
        writeReadableStore();
        writeFile(m_path, contents(m_path).left(5000));
    } else if (fault == "zero length") {
        writeFile(m_path, {});
    } else if (fault == "directory") {
        QVERIFY(QDir().mkpath(m_path + "/inside"));
    } else if (fault == "other tables") {
        writeOtherSchema(m_path, "bookmarks (title TEXT, url TEXT)");
    } else if (fault == "settings table of other columns") {
        writeOtherSchema(m_path, "settings (name TEXT, data BLOB)");
    } else {
        writeReadableStore();
    }
    const QByteArray before = contents(m_path);
    if (fault == "read-only")
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner));
    const QFileDevice::Permissions mode = QFile::permissions(m_path);
    std::unique_ptr<ForeignWriter> writer;
    if (fault == "locked") {
        writer = std::make_unique<ForeignWriter>(m_path);
        QVERIFY(writer->locked());
    }

    SettingsStore store(m_path);
    QVERIFY(store.isOpen());
    QElapsedTimer write;
    write.start();
    const bool written = store.setString("timer.windowDuration", "4");
    QVERIFY2(write.elapsed() < 1000, qPrintable(QString::number(write.elapsed())));
    QVERIFY(!store.notice().isEmpty());

    if (movedAside) {
        QVERIFY(written);
        QCOMPARE(store.string("timer.windowDuration"), QString("4"));
        const QString copy = store.brokenCopyPath();
        QVERIFY(copy.startsWith(m_path + ".broken-"));
        QVERIFY(store.notice().contains(copy));
        if (fault == "directory")
            QVERIFY(QFileInfo::exists(copy + "/inside"));
        else
            QCOMPARE(contents(copy), before);
        return;
    }
    QVERIFY(!written);
    QVERIFY(store.notice().contains("could not be saved"));
    expectTheReadableValues(store);
    QCOMPARE(store.brokenCopyPath(), QString());
    QCOMPARE(QFile::permissions(m_path), mode);
    if (fault == "locked") {
        // The other program lets go; the next write goes through, and its own value stays.
        writer.reset();
        QVERIFY(store.setString("timer.windowDuration", "4"));
        QCOMPARE(store.string("other"), std::nullopt);
        expectTheReadableValues(SettingsStore(m_path));
    }
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
