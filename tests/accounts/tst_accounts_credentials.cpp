#include "accounts/accounts_credentials.h"
#include "platform/secure_store.h"
#include "support/credentials_read.h"
#include "support/standard_output_capture.h"

#include <QProcess>
#include <QTest>
#include <QUuid>

// Against the session's real secret service, each test under a service name of its own.
class AccountsCredentialsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_store = std::make_unique<SecureStore>(uniqueService()); }
    void cleanup() { m_store->remove("morrowfen.Kettlewick.accounts"); }

    void noItemGivesAnEmptyStoreSilently()
    {
        StandardOutputCapture output;
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QVERIFY(credentials.readable());
        QVERIFY(credentials.accounts.isEmpty());
        QCOMPARE(output.text(), QByteArray());
    }

    void writtenAccountsComeBackAndReplacingKeepsOneEntry()
    {
        {
            AccountsCredentials credentials(*m_store);
            QVERIFY(waitForRead(credentials));
            credentials.accounts.insert("alice", "first password");
            credentials.accounts.insert("bob", "b0b!\"\\");
            QVERIFY(writeAndWait(credentials));
            credentials.accounts.insert("alice", "second password");
            QVERIFY(writeAndWait(credentials));
        }
        AccountsCredentials reloaded(*m_store);
        QVERIFY(waitForRead(reloaded));
        QCOMPARE(reloaded.accounts.size(), 2);
        QCOMPARE(reloaded.accounts.value("alice"), QString("second password"));
        QCOMPARE(reloaded.accounts.value("bob"), QString("b0b!\"\\"));
    }

    void theItemIsTheCompactJsonObject()
    {
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        credentials.accounts.insert("alice", "pw1");
        credentials.accounts.insert("bob", "pw2");
        QVERIFY(writeAndWait(credentials));
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"pw1","bob":"pw2"})"));

        credentials.accounts.clear();
        QVERIFY(writeAndWait(credentials));
        QCOMPARE(lookupFromOutside(), QByteArray("{}"));
    }

    void otherContentsGiveAnEmptyStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("reported");
        QTest::newRow("json array") << R"([["alice","pw"]])" << false;
        QTest::newRow("json number") << "42" << false;
        QTest::newRow("member not a string") << R"({"alice":"pw","bob":7})" << false;
        QTest::newRow("not json") << "alice=hunter2" << true;
    }

    void otherContentsGiveAnEmptyStore()
    {
        QFETCH(QString, stored);
        QFETCH(bool, reported);
        QVERIFY(m_store->write("morrowfen.Kettlewick.accounts", stored).ok());
        StandardOutputCapture output;
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QVERIFY(credentials.accounts.isEmpty());
        const QStringList lines = output.lines();
        QCOMPARE(lines.size(), reported ? 1 : 0);
        if (reported) {
            QVERIFY(lines.first().startsWith("error reading credentials: "));
            QVERIFY(!lines.first().contains("hunter2"));
        }
    }

private:
    static QString uniqueService()
    {
        return QStringLiteral("morrowfen.Kettlewick.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    QByteArray lookupFromOutside() const
    {
        QProcess lookup;
        lookup.start("secret-tool", {"lookup", "server", m_store->service(), "user", "morrowfen.Kettlewick.accounts"});
        lookup.waitForFinished(10000);
        return lookup.readAllStandardOutput();
    }

    std::unique_ptr<SecureStore> m_store;
};

QTEST_GUILESS_MAIN(AccountsCredentialsTest)
#include "tst_accounts_credentials.moc"
