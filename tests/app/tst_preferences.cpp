#include "support/secure_read.h"
#include "app/bound_setting.h"
#include "platform/settings_store.h"
#include "support/temporary_settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void freshStoreGivesTheDefaults()
    {
        TemporarySettings settings;
        Preferences &preferences = settings.preferences();
        QCOMPARE(preferences.value(Settings::windowToggleEvent), QString(" "));
        QCOMPARE(preferences.value(Settings::timerIsEvent), true);
        QCOMPARE(preferences.value(Settings::timerIsTimer), false);
        QCOMPARE(preferences.value(Settings::timerWindowDuration), 3.0);
        QCOMPARE(preferences.value(Settings::enabledApps).first(), QString("net.arena.Guild-Wars-2"));
        QVERIFY(!settings.store().contains(Settings::timerIsEvent.key)); // defaults are not written back
    }

    void writesAnnounceTheirKey()
    {
        TemporarySettings settings;
        Preferences &preferences = settings.preferences();
        QSignalSpy changed(&preferences, &Preferences::changed);
        QVERIFY(preferences.setString(Settings::windowToggleEvent.key, "⌃ + ⇧ + F5"));
        QVERIFY(preferences.setBoolean(Settings::timerIsTimer.key, true));
        QVERIFY(preferences.remove(Settings::timerIsTimer.key));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(0).at(0).toString(), QString("general.windowToggleEvent"));
        QCOMPARE(changed.at(2).at(0).toString(), QString("timer.isTimer"));
        QCOMPARE(preferences.value(Settings::windowToggleEvent), QString("⌃ + ⇧ + F5"));
        QCOMPARE(preferences.value(Settings::timerIsTimer), false);
    }

    void aValueOfAnotherTypeGivesTheDefault()
    {
        TemporarySettings settings;
        QVERIFY(settings.store().setString(Settings::timerWindowDuration.key, "lots"));
        settings.reopen();
        QCOMPARE(settings.preferences().value(Settings::timerWindowDuration), 3.0);
    }

    void boundSettingReadsAtUseAndHearsOnlyItsKey()
    {
        TemporarySettings settings;
        BoundSetting<bool> emoji(settings.preferences(), Settings::enableEmojiCommands);
        QObject view;
        int redraws = 0;
        emoji.onChange(&view, [&redraws] { ++redraws; });

        QCOMPARE(emoji.get(), false);
        settings.preferences().setBoolean(Settings::enableEmojiCommands.key, true); // another writer
        QCOMPARE(emoji.get(), true);
        QVERIFY(emoji.set(false));
        settings.preferences().setBoolean(Settings::timerIsTimer.key, true);
        QCOMPARE(redraws, 2);
        QCOMPARE(settings.store().boolean(Settings::enableEmojiCommands.key), false);
    }

    void writesGoThroughAndReadsStayInMemory()
    {
        TemporarySettings settings;
        Preferences &preferences = settings.preferences();
        QVERIFY(preferences.setString(Settings::windowToggleEvent.key, "⌃ + F9"));
        QVERIFY(preferences.setBoolean(Settings::timerIsTimer.key, true));
        QVERIFY(preferences.setNumber(Settings::timerWindowDuration.key, 1.5));
        QVERIFY(preferences.setStrings(Settings::enabledApps.key, {"net.arena.Guild-Wars-2", "org.example.Game"}));
        QVERIFY(preferences.setData("https://render.guildwars2.com/icon.png", QByteArray("\x89PNG\0\1", 6)));
        QVERIFY(preferences.remove(Settings::timerIsTimer.key));

        // Another connection to the file sees every write at once: each one is committed.
        SettingsStore other(settings.filePath());
        QCOMPARE(other.string(Settings::windowToggleEvent.key), QString("⌃ + F9"));
        QVERIFY(!other.contains(Settings::timerIsTimer.key));
        QCOMPARE(other.number(Settings::timerWindowDuration.key), 1.5);
        QCOMPARE(other.strings(Settings::enabledApps.key)->last(), QString("org.example.Game"));
        QCOMPARE(other.data("https://render.guildwars2.com/icon.png")->size(), 6);

        // What that connection writes is not seen: reads come from memory, not from the file.
        QVERIFY(other.setNumber(Settings::timerWindowDuration.key, 9.0));
        QVERIFY(other.setBoolean(Settings::timerIsSpecialEvent.key, true));
        QCOMPARE(preferences.value(Settings::timerWindowDuration), 1.5);
        QCOMPARE(preferences.value(Settings::timerIsSpecialEvent), false);

        settings.reopen(); // a restart reads what the file holds, each value as its own type
        Preferences &restarted = settings.preferences();
        QCOMPARE(restarted.value(Settings::windowToggleEvent), QString("⌃ + F9"));
        QCOMPARE(restarted.value(Settings::timerIsTimer), false);
        QCOMPARE(restarted.value(Settings::timerWindowDuration), 9.0);
        QCOMPARE(restarted.value(Settings::timerIsSpecialEvent), true);
        QCOMPARE(restarted.value(Settings::enabledApps),
                 QStringList({"net.arena.Guild-Wars-2", "org.example.Game"}));
        QCOMPARE(restarted.data("https://render.guildwars2.com/icon.png"), QByteArray("\x89PNG\0\1", 6));
        QCOMPARE(restarted.number(Settings::windowToggleEvent.key, -1), -1.0); // a string is no number
    }

    void legacyApiKeyMovesToTheSecretService()
    {
        TemporarySettings settings;
        const QString key = QStringLiteral("F00DCAFE-1234-5678-9ABC-DEF012345678LEGACY");
        QVERIFY(settings.store().setString("api.key", key));
        QVERIFY(settings.store().setBoolean("timer.isTimer", true));
        settings.reopen(); // the file an earlier version left

        settings.loadSecrets();
        QCOMPARE(settings.preferences().apiKey(), key);
        QCOMPARE(settings.preferences().string("api.key"), key);
        QVERIFY(!settings.store().contains("api.key"));
        QVERIFY(!fileHolds(settings.filePath(), key));
        QVERIFY(!fileHolds(settings.filePath() + "-wal", key));

        settings.reopen(); // a restart reads the key from the secret service only
        settings.loadSecrets();
        QCOMPARE(settings.preferences().apiKey(), key);
        settings.secureStore().remove("api.key");
    }

    void theKeyArrivesWithoutWaitingAndAReadFromThereIsAnswered()
    {
        TemporarySettings settings;
        const QString key = QStringLiteral("0123ABCD-2345-6789-ABCD-EF0123456789LATER");
        QVERIFY(settings.secureStore().write("api.key", key).ok());
        bool loaded = false;
        SecureResult credentials;
        // What start-up does once the key is in: the credentials are read the waiting way.
        QObject::connect(&settings.preferences(), &Preferences::secretsLoaded, [&] {
            credentials = readNow(settings.secureStore(), "accounts");
            loaded = true;
        });
        settings.preferences().migrateAndLoadSecrets();
        QVERIFY(!loaded);
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 20000);
        QCOMPARE(credentials.status, SecureResult::NotFound);
        QCOMPARE(settings.preferences().apiKey(), key);
        settings.secureStore().remove("api.key");
    }

    void apiKeyIsWrittenThroughAndNeverToTheFile()
    {
        TemporarySettings settings;
        settings.loadSecrets();
        QCOMPARE(settings.preferences().apiKey(), QString());

        QSignalSpy changed(&settings.preferences(), &Preferences::changed);
        const QString key = QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789NEWKEY");
        QVERIFY(settings.preferences().setString("api.key", key));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(settings.preferences().apiKey(), key);
        QCOMPARE(readNow(settings.secureStore(), "api.key").text, key);
        QVERIFY(!settings.store().contains("api.key"));
        QVERIFY(!fileHolds(settings.filePath(), key));

        settings.reopen();
        settings.loadSecrets();
        QCOMPARE(settings.preferences().apiKey(), key);

        QVERIFY(settings.preferences().setString("api.key", QString())); // clearing removes the item
        QCOMPARE(readNow(settings.secureStore(), "api.key").status, SecureResult::NotFound);
    }

private:
    static bool fileHolds(const QString &path, const QString &text)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return file.readAll().contains(text.toUtf8());
    }
};

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
