#include "accounts_view_fixture.h"
#include "keyring_lock.h"

#include "app/status_menu.h"

#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QProcess>
#include <QTest>

#include <signal.h>

// The session's real gnome-keyring, locked or stopped while the stored logins are read: a
// locked one answers a lookup as if there were no item, and a write would replace every
// stored login; a stopped one answers nothing.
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
        QVERIFY(waitForRead(credentials));
        QVERIFY(!credentials.readable());
        QVERIFY(credentials.readError().contains("locked"));
        QVERIFY(!credentials.write());

        AccountsView view(credentials, m_fixture->clipboardManager);
        view.show(); // reads again
        QVERIFY(waitForRead(credentials));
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
        QTRY_COMPARE(view.listedNames(), QStringList{"alice"});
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
        QVERIFY(waitForRead(credentials));
        QAction allow;
        StatusMenu menu(allow, credentials, m_fixture->clipboardManager);
        QCOMPARE(fillEntries(menu), QStringList("The stored logins could not be read (the keyring is locked)"));
        QVERIFY(!menu.fillCredentialsMenu()->actions().first()->isEnabled());
        // Opened while still locked, it says so again.
        openAndClose(menu);
        QVERIFY(waitForRead(credentials));
        QCOMPARE(fillEntries(menu), QStringList("The stored logins could not be read (the keyring is locked)"));

        lock.unlock();
        if (readByTheAccountsPage) {
            credentials.retryRead();
            QVERIFY(waitForRead(credentials));
        }
        openAndClose(menu);
        QVERIFY(waitForRead(credentials));
        QCOMPARE(fillEntries(menu), QStringList("alice"));
        QVERIFY(menu.fillCredentialsMenu()->actions().first()->isEnabled());
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!"})"));
    }

    void whileTheSecretServiceIsStoppedInputIsAnswered_data()
    {
        QTest::addColumn<bool>("resumedBeforeTheTimeOut");
        QTest::newRow("resumed before the time-out: the logins show") << true;
        QTest::newRow("resumed after the time-out: shown again, the logins show") << false;
    }

    // A stopped (or hung) secret service: the read waits for it, the overlay does not.
    void whileTheSecretServiceIsStoppedInputIsAnswered()
    {
        QFETCH(bool, resumedBeforeTheTimeOut);
        m_fixture->credentials.accounts.insert("alice", "Hunter2!");
        QVERIFY(m_fixture->credentials.write());
        const qint64 pid = QDBusConnection::sessionBus().interface()->servicePid("org.freedesktop.secrets");
        QVERIFY(pid > 0);

        StoppedProcess stopped(pid);
        // Armed before the read starts: a read that waited would still be let go of.
        if (resumedBeforeTheTimeOut)
            QTimer::singleShot(1500, [&stopped] { stopped.resume(); });
        AccountsCredentials credentials(m_fixture->store);
        AccountsView view(credentials, m_fixture->clipboardManager);
        QAction allow;
        StatusMenu menu(allow, credentials, m_fixture->clipboardManager);
        view.show();
        QVERIFY(credentials.reading());
        QVERIFY(shownTexts(view).contains("Reading the stored logins..."));
        QCOMPARE(fillEntries(menu), QStringList("Reading the stored logins..."));

        QElapsedTimer sinceTick;
        qint64 longestWait = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, [&] {
            longestWait = std::max(longestWait, sinceTick.restart());
        });
        sinceTick.start();
        ticker.start();
        QCoreApplication::postEvent(view.usernameField(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        QTRY_COMPARE(view.usernameField()->text(), QString("b"));
        QVERIFY(credentials.reading());
        QTest::mouseClick(view.addButton(), Qt::LeftButton);
        QCOMPARE(view.failureLine()->text(),
                 QString("The stored logins are still being read: nothing is added or deleted until they are."));

        if (!resumedBeforeTheTimeOut) {
            QTRY_VERIFY_WITH_TIMEOUT(!credentials.reading(), 2 * SecureStore::readTimeoutMs);
            ticker.stop();
            QCOMPARE(credentials.readError(), QString("the secret service did not answer in time"));
            QVERIFY(shownTexts(view).contains("The stored logins could not be read (the secret service did not answer"));
            QTest::mouseClick(view.addButton(), Qt::LeftButton);
            QCOMPARE(view.failureLine()->text(),
                     QString("The stored logins could not be read: nothing is added or deleted until they can be."));
            stopped.resume();
            view.hide();
            view.show();
        }
        QTRY_COMPARE_WITH_TIMEOUT(view.listedNames(), QStringList{"alice"}, 2 * SecureStore::readTimeoutMs);
        ticker.stop();
        QVERIFY2(longestWait <= 50, qPrintable(QString("a timer waited %1 ms").arg(longestWait)));
        QCOMPARE(fillEntries(menu), QStringList("alice"));
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!"})"));
    }

private:
    // Stops a process, as a hung one would be, until `resume` or the end of the test.
    class StoppedProcess {
    public:
        explicit StoppedProcess(qint64 pid) : m_pid(pid) { ::kill(pid_t(m_pid), SIGSTOP); }
        ~StoppedProcess() { resume(); }
        StoppedProcess(const StoppedProcess &) = delete;
        StoppedProcess &operator=(const StoppedProcess &) = delete;

        void resume()
        {
            if (m_pid > 0)
                ::kill(pid_t(m_pid), SIGCONT);
            m_pid = 0;
        }

    private:
        qint64 m_pid;
    };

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
