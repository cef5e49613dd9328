#include "accounts_view_fixture.h"
#include "keyring_lock.h"

#include "accounts/account_list_order.h"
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
        QVERIFY(writeAndWait(m_fixture->credentials));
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
        QTRY_VERIFY(!credentials.writing());
        QVERIFY(view.failureLine()->isHidden());
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!","bob":"pw"})"));
    }

    void aChangeTheLockedKeyringRefusesLeavesWhatIsStored_data()
    {
        QTest::addColumn<QString>("deleted"); // the login deleted; none: alice's password is replaced
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a replaced login keeps its stored password")
            << QString() << "The login could not be saved." << QStringList{"carol", "alice"};
        QTest::newRow("a deletion stays made on the page")
            << "carol" << "The deletion could not be saved: the login comes back at the next start."
            << QStringList{"alice"};
    }

    // Locked after the read, the keyring refuses the write and keeps what it had.
    void aChangeTheLockedKeyringRefusesLeavesWhatIsStored()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, failure);
        QFETCH(QStringList, listed);
        m_fixture->credentials.accounts = {{"alice", "Hunter2!"}, {"carol", "pw3"}};
        QVERIFY(writeAndWait(m_fixture->credentials));
        const QByteArray original = lookupFromOutside();
        auto view = m_fixture->view();

        KeyringLock lock;
        QVERIFY(lock.locked());
        if (deleted.isEmpty()) {
            view->usernameField()->setText("alice");
            view->passwordField()->setText("replacement");
            QVERIFY(m_fixture->press(view->addButton()));
        } else {
            QVERIFY(m_fixture->press(view->deleteButton(deleted)));
        }
        QCOMPARE(view->failureLine()->text(), failure);
        QCOMPARE(view->listedNames(), listed);
        QCOMPARE(m_fixture->credentials.accounts.value("alice"), QString("Hunter2!"));
        lock.unlock();
        QCOMPARE(lookupFromOutside(), original);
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
        QVERIFY(writeAndWait(m_fixture->credentials));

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
        QVERIFY(writeAndWait(m_fixture->credentials));
        const qint64 pid = secretServicePid();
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

        LoopWatch watch;
        QCoreApplication::postEvent(view.usernameField(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        QTRY_COMPARE(view.usernameField()->text(), QString("b"));
        QVERIFY(credentials.reading());
        QTest::mouseClick(view.addButton(), Qt::LeftButton);
        QCOMPARE(view.failureLine()->text(),
                 QString("The stored logins are still being read: nothing is added or deleted until they are."));

        if (!resumedBeforeTheTimeOut) {
            QTRY_VERIFY_WITH_TIMEOUT(!credentials.reading(), 2 * SecureStore::answerTimeoutMs);
            watch.stop();
            QCOMPARE(credentials.readError(), QString("the secret service did not answer in time"));
            QVERIFY(shownTexts(view).contains("The stored logins could not be read (the secret service did not answer"));
            QTest::mouseClick(view.addButton(), Qt::LeftButton);
            QCOMPARE(view.failureLine()->text(),
                     QString("The stored logins could not be read: nothing is added or deleted until they can be."));
            stopped.resume();
            view.hide();
            view.show();
        }
        QTRY_COMPARE_WITH_TIMEOUT(view.listedNames(), QStringList{"alice"}, 2 * SecureStore::answerTimeoutMs);
        watch.stop();
        QVERIFY2(watch.keptAnswering(), qPrintable(watch.longestWait()));
        QCOMPARE(fillEntries(menu), QStringList("alice"));
        QCOMPARE(lookupFromOutside(), QByteArray(R"({"alice":"Hunter2!"})"));
    }

    void whileTheSecretServiceIsStoppedAChangeIsSavedOrReadAgain_data()
    {
        QTest::addColumn<QString>("deleted"); // the login deleted; none: "bob" is added
        QTest::addColumn<bool>("resumedBeforeTheTimeOut");
        QTest::addColumn<QByteArray>("changed"); // the item once the change is stored
        QTest::newRow("add, resumed before the time-out: stored and listed")
            << QString() << true << QByteArray(R"({"alice":"Hunter2!","bob":"pw","carol":"pw3"})");
        QTest::newRow("add, stopped past the time-out: read again, what is stored is listed")
            << QString() << false << QByteArray(R"({"alice":"Hunter2!","bob":"pw","carol":"pw3"})");
        QTest::newRow("delete, stopped past the time-out: read again, what is stored is listed")
            << QString("alice") << false << QByteArray(R"({"carol":"pw3"})");
    }

    // A stopped (or hung) secret service: the write waits for it, the overlay does not, and
    // the list never shows what the service may not hold.
    void whileTheSecretServiceIsStoppedAChangeIsSavedOrReadAgain()
    {
        QFETCH(QString, deleted);
        QFETCH(bool, resumedBeforeTheTimeOut);
        QFETCH(QByteArray, changed);
        m_fixture->credentials.accounts = {{"alice", "Hunter2!"}, {"carol", "pw3"}};
        QVERIFY(writeAndWait(m_fixture->credentials));
        const QByteArray original = lookupFromOutside();
        QCOMPARE(original, QByteArray(R"({"alice":"Hunter2!","carol":"pw3"})"));
        AccountsCredentials credentials(m_fixture->store);
        AccountsView view(credentials, m_fixture->clipboardManager);
        view.show();
        QVERIFY(waitForRead(credentials));
        const QStringList originalRows = view.listedNames();
        QCOMPARE(originalRows, (QStringList{"carol", "alice"}));

        const qint64 pid = secretServicePid();
        QVERIFY(pid > 0);
        StoppedProcess stopped(pid);
        if (resumedBeforeTheTimeOut)
            QTimer::singleShot(1500, [&stopped] { stopped.resume(); });
        LoopWatch watch;
        if (deleted.isEmpty()) {
            view.usernameField()->setText("bob");
            view.passwordField()->setText("pw");
            QTest::mouseClick(view.addButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(view.deleteButton(deleted), Qt::LeftButton);
        }
        QVERIFY(credentials.writing());
        QVERIFY(view.savingLine()->isVisible());
        QCOMPARE(view.listedNames(), originalRows);
        QCoreApplication::postEvent(view.usernameField(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        QTRY_COMPARE(view.usernameField()->text(), QString("b"));
        QVERIFY(credentials.writing());
        QTest::mouseClick(view.deleteButton("carol"), Qt::LeftButton);
        QCOMPARE(view.failureLine()->text(),
                 QString("A change is still being saved: nothing else is added or deleted until it is."));

        QTRY_VERIFY_WITH_TIMEOUT(!credentials.writing(), 2 * SecureStore::answerTimeoutMs);
        if (resumedBeforeTheTimeOut) {
            QVERIFY(view.failureLine()->isHidden());
        } else {
            QCOMPARE(view.failureLine()->text(), QString("The secret service did not answer in time, so the change "
                                                         "may or may not be saved: the stored logins are read again."));
            QVERIFY(credentials.reading());
            QVERIFY(shownTexts(view).contains("Reading the stored logins..."));
            QTest::mouseClick(view.addButton(), Qt::LeftButton);
            QCOMPARE(view.failureLine()->text(),
                     QString("The stored logins are still being read: nothing is added or deleted until they are."));
            stopped.resume();
            QTRY_VERIFY_WITH_TIMEOUT(!credentials.reading(), 2 * SecureStore::answerTimeoutMs);
            view.hide();
            view.show(); // reads again if that read got no answer either
            QVERIFY(waitForRead(credentials));
            QVERIFY(credentials.readable());
        }
        watch.stop();
        QVERIFY2(watch.keptAnswering(), qPrintable(watch.longestWait()));
        // Past the time-out the service may or may not have stored the change, but never a part of it.
        const QByteArray stored = lookupFromOutside();
        QVERIFY2(stored == changed || (!resumedBeforeTheTimeOut && stored == original), stored.constData());
        QVERIFY(view.savingLine()->isHidden());
        QCOMPARE(view.listedNames(), accountNamesInListOrder(decodeStoredLogins(stored).accounts));
    }

private:
    // The longest a timer of the event loop waited past its time, for as long as it runs.
    class LoopWatch {
    public:
        static constexpr qint64 frameMs = 50;

        LoopWatch()
        {
            m_ticker.setInterval(10);
            QObject::connect(&m_ticker, &QTimer::timeout, [this] {
                const qint64 waited = m_sinceTick.restart();
                if (waited > m_longestWait) {
                    m_longestWait = waited;
                    m_longestWaitEnded = m_sinceStart.elapsed();
                }
            });
            m_sinceStart.start();
            m_sinceTick.start();
            m_ticker.start();
        }

        void stop() { m_ticker.stop(); }
        bool keptAnswering() const { return m_longestWait <= frameMs; }
        QString longestWait() const
        {
            return QString("a timer waited %1 ms, until %2 ms after the start").arg(m_longestWait).arg(m_longestWaitEnded);
        }

    private:
        QTimer m_ticker;
        QElapsedTimer m_sinceStart;
        QElapsedTimer m_sinceTick;
        qint64 m_longestWait = 0;
        qint64 m_longestWaitEnded = 0;
    };

    static qint64 secretServicePid()
    {
        return QDBusConnection::sessionBus().interface()->servicePid("org.freedesktop.secrets");
    }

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
