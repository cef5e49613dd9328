#include "accounts_view_fixture.h"

#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QTest>

// Runs with a session bus that does not exist, so the secret service refuses every login.
class AccountsViewWithoutSecretServiceTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedLoginIsTakenOutAndTheFieldsAreCleared()
    {
        AccountsViewFixture fixture;
        auto view = fixture.view();
        QTest::keyClicks(view->usernameField(), "alice");
        QTest::keyClicks(view->passwordField(), "Hunter2!");
        QTest::mouseClick(view->addButton(), Qt::LeftButton);

        QVERIFY(fixture.credentials.accounts.isEmpty());
        QVERIFY(view->listedNames().isEmpty());
        QVERIFY(view->usernameField()->text().isEmpty());
        QVERIFY(view->passwordField()->text().isEmpty());
        QVERIFY(view->failureLine()->isVisible());
        QCOMPARE(view->failureLine()->text(), QStringLiteral("The login could not be saved."));
        QVERIFY(shownTexts(*view).contains("No credentials yet..."));
    }
};

QTEST_MAIN(AccountsViewWithoutSecretServiceTest)
#include "tst_accounts_view_without_secret_service.moc"
