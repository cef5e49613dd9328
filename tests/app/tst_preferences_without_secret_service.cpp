#include "support/temporary_settings.h"

#include <QSignalSpy>
#include <QTest>

// Runs with a session bus that does not exist, so every secret-service call fails.
class PreferencesWithoutSecretServiceTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedReadMeansNoKey()
    {
        TemporarySettings settings;
        settings.loadSecrets();
        QCOMPARE(settings.preferences().apiKey(), QString());
    }

    void aFailedMigrationKeepsTheOnlyCopy()
    {
        TemporarySettings settings;
        QVERIFY(settings.store().setString("api.key", "LEGACY-KEY"));
        settings.reopen(); // the file an earlier version left
        settings.loadSecrets();
        QCOMPARE(settings.store().string("api.key"), QString("LEGACY-KEY"));
    }

    void aFailedWriteIsReportedAndChangesNothing()
    {
        TemporarySettings settings;
        QSignalSpy changed(&settings.preferences(), &Preferences::changed);
        QVERIFY(!settings.preferences().setString("api.key", "NEW-KEY"));
        QVERIFY(!settings.preferences().lastSecureError().isEmpty());
        QCOMPARE(settings.preferences().apiKey(), QString());
        QCOMPARE(changed.size(), 0);
        QVERIFY(!settings.store().contains("api.key"));
    }
};

QTEST_GUILESS_MAIN(PreferencesWithoutSecretServiceTest)
#include "tst_preferences_without_secret_service.moc"
