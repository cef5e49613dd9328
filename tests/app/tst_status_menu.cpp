#include "accounts/accounts_credentials.h"
#include "app/status_menu.h"
#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/secure_store.h"
#include "platform/xkb_layout_probe.h"
#include "support/credentials_read.h"
#include "support/standard_output_capture.h"

#include <QAction>
#include <QTest>
#include <QUuid>

class StatusMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<SecureStore>(QStringLiteral("morrowfen.Kettlewick.test.")
                                                + QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_injector = {};
        m_focus = {};
        m_manager = std::make_unique<ClipboardManager>(*m_layout, m_injector, m_focus);
    }

    void cleanup() { m_store->remove("morrowfen.Kettlewick.accounts"); }

    void itemsInOrder()
    {
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QAction allow(QStringLiteral("Disable on Guild Wars 2"));
        StatusMenu menu(allow, credentials, *m_manager);
        QCOMPARE(menu.title(), QString("Kettlewick"));
        const QList<QAction *> items = menu.actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0], &allow);
        QCOMPARE(items[1]->text(), QString("Fill credentials"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QString("Quit"));
    }

    void withoutAccountsTheSubmenuSaysSo()
    {
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QAction allow;
        StatusMenu menu(allow, credentials, *m_manager);
        const QList<QAction *> entries = menu.fillCredentialsMenu()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QString("No accounts found, add new in settings"));
        QVERIFY(!entries.first()->isEnabled());
    }

    void choosingAnAccountTypesItsLoginIntoTheGame()
    {
        storeAccounts({{"alice", "a1"}, {"bob", "Pw9"}});
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QAction allow;
        StatusMenu menu(allow, credentials, *m_manager);
        const QList<QAction *> entries = menu.fillCredentialsMenu()->actions();
        QCOMPARE(entries.size(), 2);
        QAction *bob = entries[0]->text() == "bob" ? entries[0] : entries[1];
        bob->trigger();
        QCOMPARE(m_focus.lastTarget, FocusTarget::allowedApplication);
        // b o b Tab P(Shift) w 9 on the us layout.
        QTRY_COMPARE(m_injector.events, QStringList({"11↓", "11↑", "31↓", "31↑", "11↓", "11↑", "48↓", "48↑", "56↓",
                                                     "35↓", "35↑", "56↑", "13↓", "13↑", "25↓", "25↑"}));
    }

    void withoutAGameWindowNothingIsTypedAndNoSecretIsWritten()
    {
        storeAccounts({{"alice", "hunter2"}});
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        QAction allow;
        StatusMenu menu(allow, credentials, *m_manager);
        m_focus.available = false;
        StandardOutputCapture output;
        menu.fillCredentials("alice");
        const QByteArray written = output.text();
        QVERIFY(m_injector.events.isEmpty());
        QCOMPARE(written.count('\n'), 1);
        QVERIFY(!written.contains("alice"));
        QVERIFY(!written.contains("hunter2"));
    }

private:
    void storeAccounts(const QMap<QString, QString> &accounts)
    {
        AccountsCredentials credentials(*m_store);
        QVERIFY(waitForRead(credentials));
        credentials.accounts = accounts;
        QVERIFY(writeAndWait(credentials));
    }

    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector m_injector;
    FocusDouble m_focus;
    std::unique_ptr<ClipboardManager> m_manager;
    std::unique_ptr<SecureStore> m_store;
};

QTEST_MAIN(StatusMenuTest)
#include "tst_status_menu.moc"
