#include "platform/secure_store.h"
#include "support/secure_read.h"

#include <QProcess>
#include <QTest>
#include <QUuid>


// Runs against the session's real secret service (gnome-keyring in the test session).
class SecureStoreTest : public QObject {
    Q_OBJECT

private slots:
    void writeReadRemove()
    {
        SecureStore store(serviceName());
        QVERIFY2(store.write("api.key", "0123-ABCD").ok(), qPrintable(store.write("api.key", "0123-ABCD").error));
        const SecureResult read = readNow(store, "api.key");
        QVERIFY(read.ok());
        QCOMPARE(read.text, QString("0123-ABCD"));

        QVERIFY(store.write("api.key", "replaced").ok());
        QCOMPARE(readNow(store, "api.key").text, QString("replaced"));

        QVERIFY(store.remove("api.key").ok());
        QCOMPARE(readNow(store, "api.key").status, SecureResult::NotFound);
        QVERIFY(store.remove("api.key").ok()); // already gone counts as removed
    }

    void itemsAreSeparatedByServiceAndKey()
    {
        SecureStore first(serviceName());
        SecureStore second(serviceName());
        QVERIFY(first.write("api.key", "first").ok());
        QCOMPARE(readNow(second, "api.key").status, SecureResult::NotFound);
        QCOMPARE(readNow(first, "morrowfen.Kettlewick.accounts").status, SecureResult::NotFound);
        first.remove("api.key");
    }

    void theItemIsVisibleToOtherSecretServiceClients()
    {
        SecureStore store(serviceName());
        QVERIFY(store.write("api.key", "seen-from-outside").ok());
        QProcess lookup;
        lookup.start("secret-tool", {"lookup", "server", store.service(), "user", "api.key"});
        QVERIFY(lookup.waitForFinished(10000));
        QCOMPARE(lookup.readAllStandardOutput(), QByteArray("seen-from-outside"));
        store.remove("api.key");
    }

private:
    static QString serviceName()
    {
        return QStringLiteral("morrowfen.Kettlewick.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
};

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
