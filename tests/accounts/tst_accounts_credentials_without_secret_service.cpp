#include "accounts/accounts_credentials.h"
#include "platform/secure_store.h"
#include "support/credentials_read.h"
#include "support/standard_output_capture.h"

#include <QTest>

// Runs with a session bus that does not exist, so the secret service refuses everything.
class AccountsWithoutSecretServiceTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedWriteIsAFailureAndNamesNoSecret()
    {
        SecureStore store;
        AccountsCredentials credentials(store);
        QVERIFY(waitForRead(credentials));
        QVERIFY(!credentials.readable());
        QVERIFY(credentials.accounts.isEmpty());
        credentials.accounts.insert("alice", "hunter2");
        StandardOutputCapture output;
        QVERIFY(!credentials.write());
        const QStringList lines = output.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("error writing credentials: "));
        QVERIFY(!lines.first().contains("alice"));
        QVERIFY(!lines.first().contains("hunter2"));
    }
};

QTEST_GUILESS_MAIN(AccountsWithoutSecretServiceTest)
#include "tst_accounts_credentials_without_secret_service.moc"
