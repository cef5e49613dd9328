#include "accounts_view_fixture.h"

#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QTest>

// Runs with a session bus that does not exist, so the secret service refuses every login.
class AccountsViewWithoutSecretServiceTest : public QObject {
    Q_OBJECT

private slots:
    // The logins could not be read, so "no logins" is not known: nothing may replace them.
    void anUnreadStoreRefusesToAddAndSaysSo()
    {
        AccountsViewFixture fixture;
        QVERIFY(!fixture.credentials.readable());
        auto view = fixture.view(); // reads again
        QVERIFY(waitForRead(fixture.credentials));
        QTest::keyClicks(view->usernameField(), "alice");
        QTest::keyClicks(view->passwordField(), "Hunter2!");
        QTest::mouseClick(view->addButton(), Qt::LeftButton);

        QVERIFY(fixture.credentials.accounts.isEmpty());
        QVERIFY(view->listedNames().isEmpty());
        QVERIFY(view->failureLine()->isVisible());
        QCOMPARE(view->failureLine()->text(),
                 QStringLiteral("The stored logins could not be read: nothing is added or deleted until they can be."));
        const QString shown = shownTexts(*view);
        QVERIFY(shown.contains("The stored logins could not be read ("));
        QVERIFY(!shown.contains("No credentials yet..."));
        QVERIFY(!shown.contains("Hunter2!"));
    }
};

QTEST_MAIN(AccountsViewWithoutSecretServiceTest)
#include "tst_accounts_view_without_secret_service.moc"
