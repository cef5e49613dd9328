#include "accounts_view_fixture.h"
#include "keyring_lock.h"

#include "app/status_menu.h"

#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QAction>
#include <QProcess>
#include <QTest>

// The session's real gnome-keyring, locked while the stored logins are read: a lookup then
// answers as if there were no item, and a write would replace every stored login.
class LockedKeyringTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<AccountsViewFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void nothingIsAddedOrDeletedUntilTheLoginsAreRead()
    {
        m_fixture->credentials.accounts.insert("alice", "Hunter2!");
        QVERIFY(m_fixture->credentials.write());
        const QByteArray stored = lookupFromOutside();
        QCOMPARE(stored, QByteArray(R"({"alice":"Hunter2!"})"));

        KeyringLock lock;
        QVERIFY(lock.locked());
        AccountsCredentials credentials(m_fixture->store);
        QVERIFY(!credentials.readable());
        QVERIFY(credentials.readError().contains("locked"));
        QVERIFY(!credentials.write());

        AccountsView view(credentials, m_fixture->clipboardManager);
        view.show();
        QVERIFY(shownTexts(view).contains("The stored logins could not be read"));
        QVERIFY(!shownTexts(view).contains("No credentials yet..."));
        QTest::keyClicks(view.usernameField(), "bob");
        QTest::keyClicks(view.passwordField(), "pw");
        QTest::mouseClick(view.addButton(), Qt::LeftButton);
        QVERIFY(view.failureLine()->isVisible());
        QCOMPARE(view.failureLine()->text(),
                 QString("The stored logins could not be read: nothing is added or deleted until they can be."));
        QVERIFY(view.listedNames().isEmpty());

        lock.unlock();
        QCOMPARE(lookupFromOutside(), stored);

        // Shown again, the page reads the logins and works on them.
        view.hide();
        view.show();
        QCOMPARE(view.listedNames(), QStringList{"alice"});
        view.usernameField()->setText("bob");
        view.passwordField()->setText("pw");
        QTest::mouseClick(view.addButton(), Qt::LeftButton);
        QVERIFY(view.failureLine()->isHidden());
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!","bob":"pw"})"));
    }

    void theMenuSaysTheLoginsCouldNotBeReadAndListsThemWhenOpenedUnlocked_data()
    {
        QTest::addColumn<bool>("readByTheAccountsPage");
        QTest::newRow("read again as the menu opens") << false;
        QTest::newRow("read by the accounts page before") << true;
    }

    void theMenuSaysTheLoginsCouldNotBeReadAndListsThemWhenOpenedUnlocked()
    {
        QFETCH(bool, readByTheAccountsPage);
        m_fixture->credentials.accounts.insert("alice", "Hunter2!");
        QVERIFY(m_fixture->credentials.write());

        KeyringLock lock;
        QVERIFY(lock.locked());
        AccountsCredentials credentials(m_fixture->store);
        QAction allow;
        StatusMenu menu(allow, credentials, m_fixture->clipboardManager);
        QCOMPARE(fillEntries(menu), QStringList("The stored logins could not be read (the keyring is locked)"));
        QVERIFY(!menu.fillCredentialsMenu()->actions().first()->isEnabled());
        // Opened while still locked, it says so again.
        openAndClose(menu);
        QCOMPARE(fillEntries(menu), QStringList("The stored logins could not be read (the keyring is locked)"));

        lock.unlock();
        if (readByTheAccountsPage)
            QVERIFY(credentials.retryRead());
        openAndClose(menu);
        QCOMPARE(fillEntries(menu), QStringList("alice"));
        QVERIFY(menu.fillCredentialsMenu()->actions().first()->isEnabled());
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!"})"));
    }

private:
    static QStringList fillEntries(const StatusMenu &menu)
    {
        QStringList texts;
        for (const QAction *entry : menu.fillCredentialsMenu()->actions())
            texts.append(entry->text());
        return texts;
    }

    static void openAndClose(StatusMenu &menu)
    {
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.hide();
    }

    QByteArray lookupFromOutside() const
    {
        QProcess lookup;
        lookup.start("secret-tool", {"lookup", "server", m_fixture->store.service(), "user", "morrowfen.Kettlewick.accounts"});
        lookup.waitForFinished(10000);
        return lookup.readAllStandardOutput();
    }

    std::unique_ptr<AccountsViewFixture> m_fixture;
};

QTEST_MAIN(LockedKeyringTest)
#include "tst_accounts_locked_keyring.moc"
