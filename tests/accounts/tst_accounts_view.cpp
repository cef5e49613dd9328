#include "accounts_view_fixture.h"

#include "accounts/account_list_order.h"
#include "support/standard_output_capture.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QTest>

// The accounts page over the session's real secret service; typing goes to a recorder.
class AccountsViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<AccountsViewFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void listOrder_data();
    void listOrder();
    void anEmptyStoreShowsTheInvitation();
    void rowsAreListedInOrderWithoutPasswords();
    void addStoresReplacesAndClearsTheFields();
    void emptyFieldsStoreAnEmptyName();
    void fillTypesNameTabAndPasswordIntoTheGame();
    void fillOfARemovedNameTypesNameAndTabOnly();
    void fillWithoutAGameWindowTypesNothingAndNamesNoSecret();
    void deleteRemovesTheLoginFromTheStore();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();

private:
    void store(const QMap<QString, QString> &accounts);
    void add(AccountsView &view, const QString &username, const QString &password);
    QMap<QString, QString> reloaded() const
    {
        AccountsCredentials credentials(m_fixture->store);
        waitForRead(credentials);
        return credentials.accounts;
    }

    std::unique_ptr<AccountsViewFixture> m_fixture;
};

void AccountsViewTest::store(const QMap<QString, QString> &accounts)
{
    m_fixture->credentials.accounts = accounts;
    QVERIFY(writeAndWait(m_fixture->credentials));
}

void AccountsViewTest::add(AccountsView &view, const QString &username, const QString &password)
{
    QTest::keyClicks(view.usernameField(), username);
    QTest::keyClicks(view.passwordField(), password);
    QVERIFY(m_fixture->press(view.addButton()));
}

void AccountsViewTest::listOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("ASCII: an upper-case initial sorts below lower case")
        << QStringList{"alice", "Bob", "carol"} << QStringList{"carol", "alice", "Bob"};
    QTest::newRow("composed before comparing") << QStringList{u"e\u0301cole"_qs, "f"} << QStringList{u"e\u0301cole"_qs, "f"};
    QTest::newRow("scalar values, not UTF-16 units")
        << QStringList{u"\uFF21"_qs, u"\U0001F600"_qs} << QStringList{u"\U0001F600"_qs, u"\uFF21"_qs};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void AccountsViewTest::listOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, listed);
    QMap<QString, QString> accounts;
    for (const QString &name : names)
        accounts.insert(name, QStringLiteral("pw"));
    QCOMPARE(accountNamesInListOrder(accounts), listed);
}

void AccountsViewTest::anEmptyStoreShowsTheInvitation()
{
    auto view = m_fixture->view();
    const QString shown = shownTexts(*view);
    QVERIFY(shown.contains("No credentials yet..."));
    QVERIFY(shown.contains("Add your account credentials to autofill login data from here or from system top status bar!"));
    QVERIFY(!shown.contains("select the USERNAME field"));
    QVERIFY(view->listedNames().isEmpty());
}

void AccountsViewTest::rowsAreListedInOrderWithoutPasswords()
{
    store({{"alice", "alice-pw-1"}, {"Bob", "bob-pw-2"}, {"carol", "carol-pw-3"}});
    auto view = m_fixture->view();
    QCOMPARE(view->listedNames(), (QStringList{"carol", "alice", "Bob"}));
    const QString shown = shownTexts(*view);
    QVERIFY(shown.contains("To work correctly, select the USERNAME field on GW2 login screen before pressign the FILL button"));
    QVERIFY(!shown.contains("No credentials yet..."));
    for (const char *password : {"alice-pw-1", "bob-pw-2", "carol-pw-3"})
        QVERIFY2(!shown.contains(QLatin1String(password)), password);
}

void AccountsViewTest::addStoresReplacesAndClearsTheFields()
{
    auto view = m_fixture->view();
    QTest::keyClicks(view->usernameField(), "alice");
    QTest::keyClicks(view->passwordField(), "first secret");
    QVERIFY(!shownTexts(*view).contains("first secret"));
    QTest::mouseClick(view->addButton(), Qt::LeftButton);
    QVERIFY(view->usernameField()->text().isEmpty());
    QVERIFY(m_fixture->press(view->addButton())); // refused: the first is still being saved
    QCOMPARE(view->failureLine()->text(),
             QString("A change is still being saved: nothing else is added or deleted until it is."));
    QTRY_COMPARE(view->listedNames(), QStringList{"alice"});
    QVERIFY(view->savingLine()->isHidden());
    QVERIFY(view->usernameField()->text().isEmpty());
    QVERIFY(view->passwordField()->text().isEmpty());

    add(*view, "alice", "second secret");
    QCOMPARE(view->listedNames(), QStringList{"alice"});
    QCOMPARE(reloaded(), (QMap<QString, QString>{{"alice", "second secret"}}));
    QVERIFY(view->failureLine()->isHidden());
}

void AccountsViewTest::emptyFieldsStoreAnEmptyName()
{
    auto view = m_fixture->view();
    QVERIFY(m_fixture->press(view->addButton()));
    QCOMPARE(reloaded(), (QMap<QString, QString>{{"", ""}}));
    QCOMPARE(view->listedNames(), QStringList{""});
    QTest::mouseClick(view->fillButton(""), Qt::LeftButton);
    QTRY_COMPARE(m_fixture->injector.events, m_fixture->eventsTyping("\t"));
}

void AccountsViewTest::fillTypesNameTabAndPasswordIntoTheGame()
{
    store({{"alice", "Hunter2!"}, {"bob", "pw"}});
    auto view = m_fixture->view();
    QTest::mouseClick(view->fillButton("alice"), Qt::LeftButton);
    QTRY_COMPARE(m_fixture->injector.events, m_fixture->eventsTyping("alice\tHunter2!"));
    // Only the game's window may take a login, never whatever else was in front.
    QCOMPARE(m_fixture->focus.lastTarget, FocusTarget::allowedApplication);
}

void AccountsViewTest::fillOfARemovedNameTypesNameAndTabOnly()
{
    store({{"alice", "Hunter2!"}, {"bob", "pw"}});
    auto view = m_fixture->view();
    // Taken out elsewhere; the page still shows the row it was built with.
    m_fixture->credentials.accounts.remove("bob");
    QTest::mouseClick(view->fillButton("bob"), Qt::LeftButton);
    QTRY_COMPARE(m_fixture->injector.events, m_fixture->eventsTyping("bob\t"));
}

void AccountsViewTest::fillWithoutAGameWindowTypesNothingAndNamesNoSecret()
{
    store({{"alice", "Hunter2!"}});
    auto view = m_fixture->view();
    m_fixture->focus.available = false;
    QStringList lines;
    {
        StandardOutputCapture output;
        QTest::mouseClick(view->fillButton("alice"), Qt::LeftButton);
        lines = output.lines();
    }
    QVERIFY(m_fixture->injector.events.isEmpty());
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines.first().contains("alice"));
    QVERIFY(!lines.first().contains("Hunter2!"));
    QVERIFY(view->failureLine()->isVisible());
    QVERIFY(!shownTexts(*view).contains("Hunter2!"));
}

void AccountsViewTest::deleteRemovesTheLoginFromTheStore()
{
    store({{"alice", "Hunter2!"}, {"bob", "pw"}});
    auto view = m_fixture->view();
    QVERIFY(m_fixture->press(view->deleteButton("alice")));
    QCOMPARE(view->listedNames(), QStringList{"bob"});
    QCOMPARE(reloaded(), (QMap<QString, QString>{{"bob", "pw"}}));
    QVERIFY(m_fixture->press(view->deleteButton("bob")));
    QVERIFY(view->listedNames().isEmpty());
    QVERIFY(reloaded().isEmpty());
    QVERIFY(shownTexts(*view).contains("No credentials yet..."));
}

void AccountsViewTest::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("stored");
    QTest::newRow("tab in the name") << "ali\tce" << "pw" << false;
    QTest::newRow("escape in the password") << "alice" << "pw\x1b" << false;
    QTest::newRow("line feed in the name") << "alice\n" << "pw" << false;
    QTest::newRow("delete in the password") << "alice" << "p\x7fw" << false;
    QTest::newRow("line separator in the name") << u"ali\u2028ce"_qs << "pw" << false;
    QTest::newRow("spaces, accents and emoji are text") << u"Zoë the 🐉"_qs << u"p ä ß 👩‍👩‍👧"_qs << true;
}

void AccountsViewTest::controlCharactersAreRefused()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, stored);
    store({{"bob", "pw"}});
    auto view = m_fixture->view();
    // Pasted, as a player would bring a Tab in: typing one moves the focus instead.
    view->usernameField()->setText(username);
    view->passwordField()->setText(password);
    QVERIFY(m_fixture->press(view->addButton()));
    QCOMPARE(view->failureLine()->isVisible(), !stored);
    if (stored) {
        QCOMPARE(reloaded(), (QMap<QString, QString>{{"bob", "pw"}, {username, password}}));
        return;
    }
    QVERIFY(view->failureLine()->text().contains("control character"));
    QCOMPARE(reloaded(), (QMap<QString, QString>{{"bob", "pw"}}));
    QCOMPARE(view->listedNames(), QStringList{"bob"});
}

QTEST_MAIN(AccountsViewTest)
#include "tst_accounts_view.moc"
