#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "input/msg_button.h"
#include "platform/xkb_layout_probe.h"
#include "support/in_game_contact.h"
#include "support/link_button.h"
#include "support/message_view.h"
#include "support/support_view.h"
#include "support/temporary_settings.h"
#include "support/tip_view.h"
#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/horizontal_tabber.h"
#include "ui/title_bar.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString account = QStringLiteral("Ogden Stonehealer.2817");
const QString wallet = QStringLiteral("0x5f3a9c1e7b2d4a6f8e0c1b3d5a7e9f2c4b6d8a0e");
const QString memo = QStringLiteral("2718281828");

// Takes the clipboard for another X client, as a browser copying a text would.
void copyInAnotherClient(const QString &text)
{
    QCOMPARE(QProcess::execute(QStringLiteral("sh"),
                               {QStringLiteral("-c"),
                                QStringLiteral("printf %s '%1' | xclip -i -selection clipboard >/dev/null 2>&1").arg(text)}),
             0);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
}

// The clipboard as another X client reads it; the event loop runs meanwhile, so this
// application can answer while it owns the clipboard.
QString pastedInAnotherClient()
{
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!finished.wait(5000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// A click of the real pointer on the X server, with Shift held when asked.
void clickOnDisplay(QWidget *widget, bool withShift = false)
{
    QWidget *window = widget->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    const QString click = withShift ? QStringLiteral("keydown shift click 1 keyup shift") : QStringLiteral("click 1");
    QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                      QStringLiteral("xdotool mousemove --window %1 %2 %3 %4")
                                                          .arg(window->winId())
                                                          .arg(centre.x())
                                                          .arg(centre.y())
                                                          .arg(click)}),
             0);
}

QStringList texts(const QList<TitleBar *> &bands)
{
    QStringList headings;
    for (const TitleBar *band : bands)
        headings << static_cast<QLabel *>(band->content())->text();
    return headings;
}

QStringList buttonLabels(const QWidget &view)
{
    QStringList labels;
    for (const MsgButton *button : view.findChildren<MsgButton *>())
        labels << button->button()->text();
    return labels;
}

} // namespace

// Records the addresses the desktop would open in the browser.
class BrowserRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// The support page on the real X server of the test session: copies land on its real
// clipboard, read back by another client; typing goes through the recording injector.
class SupportViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs in the headless session");
        QVERIFY2(QStandardPaths::findExecutable("xclip").size(), "needs xclip (scripts/packages.txt)");
    }

    void init()
    {
        m_injector = {};
        m_focus = {};
        m_clipboardManager = std::make_unique<ClipboardManager>(*m_layout, m_injector, m_focus);
    }

    void tabsOpenWithTheirHeadingsAndForms()
    {
        std::unique_ptr<Support> support = page();
        QCOMPARE(support->count(), 4);
        QCOMPARE(support->selected(), -1);
        QVERIFY(!support->currentContent());

        support->press(0);
        QCOMPARE(texts(support->currentContent()->findChildren<TitleBar *>()),
                 QStringList{"Something's not working in Kettlewick? Tell me!"});
        QCOMPARE(support->currentContent()->findChild<Message *>()->picker()->options(), Support::bugSeverities);

        support->press(1);
        QCOMPARE(texts(support->currentContent()->findChildren<TitleBar *>()),
                 QStringList{"Write your suggestions and ideas! Let's improve Kettlewick!"});
        QVERIFY(!support->currentContent()->findChild<Message *>()->picker());

        support->press(2);
        QCOMPARE(texts(support->currentContent()->findChildren<TitleBar *>()),
                 QStringList{"Do you like Kettlewick? Let me know!"});
        auto *appreciation = support->currentContent()->findChild<HorizontalTabber *>();
        QCOMPARE(appreciation->selected(), 0);
        support->show();
        // The sub-tab fills in once laid out.
        QTRY_VERIFY(qobject_cast<InGameContact *>(appreciation->currentContent()));
        appreciation->press(1);
        QVERIFY(qobject_cast<TipView *>(appreciation->currentContent()));

        support->press(3);
        QCOMPARE(texts(support->currentContent()->findChildren<TitleBar *>()),
                 (QStringList{"Content created for this application", "Content form official wiki",
                              "Content obtained from Guild Wars 2"}));
        QCOMPARE(support->currentContent()->findChildren<LinkButton *>().size(), 2);
    }

    void memoButtonOnlyWithAMemo_data()
    {
        QTest::addColumn<Crypto>("crypto");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("the build's currency, with a wallet")
            << Crypto{"USDC", "USD Coin", wallet, std::nullopt} << "USD Coin (USDC)" << QStringList{"Copy wallet ID"};
        QTest::newRow("with a memo") << Crypto{"XLM", "Stellar Lumens", wallet, memo} << "Stellar Lumens (XLM)"
                                     << QStringList{"Copy memo ID", "Copy wallet ID"};
    }

    void memoButtonOnlyWithAMemo()
    {
        QFETCH(Crypto, crypto);
        QFETCH(QString, rowText);
        QFETCH(QStringList, buttons);
        TipView tip({crypto});
        QCOMPARE(tip.findChild<QWidget *>(crypto.id)->findChild<QLabel *>()->text(), rowText);
        QCOMPARE(buttonLabels(tip), buttons);
    }

    // A build without a wallet offers nothing to copy, rather than a button that empties the clipboard.
    void aCurrencyWithoutAWalletHasNoRow()
    {
        TipView tip({Crypto{"USDC", "USD Coin", QString(), std::nullopt}});
        QVERIFY(!tip.findChild<QWidget *>("USDC"));
        QVERIFY(buttonLabels(tip).isEmpty());
    }

    void copiesReplaceTheClipboard_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("wallet") << "Copy wallet ID" << wallet << "wallet copied to clipboard";
        QTest::newRow("memo") << "Copy memo ID" << memo << "memo copied to clipboard";
        QTest::newRow("account name") << account << account << "Copied to clipboard";
    }

    void copiesReplaceTheClipboard()
    {
        QFETCH(QString, label);
        QFETCH(QString, copied);
        QFETCH(QString, confirmation);
        copyInAnotherClient(QStringLiteral("held before"));
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        layout->addWidget(new TipView({Crypto{"XLM", "Stellar Lumens", wallet, memo}}));
        layout->addWidget(new InGameContact(*m_clipboardManager, account));
        MsgButton *button = withLabel(holder, label);

        clickOnDisplay(button->button());
        QTRY_COMPARE(pastedInAnotherClient(), copied);
        QVERIFY(m_injector.events.isEmpty());
        QTRY_COMPARE(button->feedback().text(), feedbackMessage(confirmation));
    }

    void shiftClickTypesTheAccountName()
    {
        copyInAnotherClient(QStringLiteral("held before"));
        const QStringList typed = typedEvents(account);
        InGameContact contact(*m_clipboardManager, account);
        clickOnDisplay(contact.accountButton()->button(), true);
        QTRY_COMPARE(m_injector.events, typed);
        QCOMPARE(pastedInAnotherClient(), QStringLiteral("held before"));
        QTRY_COMPARE(contact.accountButton()->feedback().text(), feedbackMessage("Copied to clipboard"));
    }

    void withNoGameToTypeIntoTheNameIsCopied()
    {
        copyInAnotherClient(QStringLiteral("held before"));
        m_focus.available = false;
        InGameContact contact(*m_clipboardManager, account);
        clickOnDisplay(contact.accountButton()->button(), true);
        QTRY_COMPARE(pastedInAnotherClient(), account);
        QVERIFY(m_injector.events.isEmpty());
    }

    void licenceLinksOpenInTheBrowser()
    {
        BrowserRecorder browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        MakerDetails maker;
        maker.licenceUrl = QUrl(QStringLiteral("https://licences.example.org/fdl-1.3.html"));
        std::unique_ptr<Support> support = page(maker);
        support->press(3);
        const QList<LinkButton *> links = support->currentContent()->findChildren<LinkButton *>();
        for (LinkButton *link : links) {
            QCOMPARE(link->text(), QString("GNU Free Documentation License 1.3 (GFDL)"));
            link->click();
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(browser.opened, (QList<QUrl>{maker.licenceUrl, maker.licenceUrl}));
    }

private:
    std::unique_ptr<Support> page(const MakerDetails &maker = {})
    {
        return std::make_unique<Support>(*m_clipboardManager, m_network, m_settings.preferences(), maker);
    }

    static MsgButton *withLabel(const QWidget &holder, const QString &label)
    {
        for (MsgButton *button : holder.findChildren<MsgButton *>())
            if (button->button()->text() == label)
                return button;
        return nullptr;
    }

    // What typing the text sends, from a manager of its own over the same layout.
    QStringList typedEvents(const QString &text) { return recordedTyping(*m_layout, text); }

    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector m_injector;
    FocusDouble m_focus;
    std::unique_ptr<ClipboardManager> m_clipboardManager;
    QNetworkAccessManager m_network;
    TemporarySettings m_settings;
};


QTEST_MAIN(SupportViewTest)
#include "tst_support_view.moc"
