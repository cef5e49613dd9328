#include "platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    void anUnopenableFileRefusesWrites()
    {
        SettingsStore store(QStringLiteral("/proc/kettlewick/settings.sqlite3"));
        QVERIFY(!store.isOpen());
        QVERIFY(!store.setString("a", "b"));
        QCOMPARE(store.string("a"), std::nullopt);
    }

private:
    QTemporaryDir m_directory;
    QString m_path;
    int m_fileNumber = 0;
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
