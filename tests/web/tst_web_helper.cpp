#include "web/web_helper_client.h"
#include "web/web_protocol.h"
#include "web/web_view.h"
#include "web/web_view_store.h"

#include "support/foreign_window.h"
#include "support/loopback_http_server.h"
#include "web_page_driver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <csignal>
#include <memory>

using namespace std::chrono_literals;
using WebProtocol::Message;
using WebProtocol::MessageType;

namespace {

constexpr int helperTimeoutMs = 20000;

bool processExists(qint64 processId)
{
    return processId > 0 && ::kill(pid_t(processId), 0) == 0;
}

quint32 inputFocus()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const quint32 focus = reply ? reply->focus : 0;
    free(reply);
    xcb_disconnect(connection);
    return focus;
}

// A page area as the overlay's floating windows have it: shown without taking the keyboard.
class PageWindow : public QWidget {
public:
    explicit PageWindow(WebViewStore &store)
    {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new WebView(store));
        resize(320, 240);
    }

    QLabel *notice() const
    {
        for (QLabel *label : findChildren<QLabel *>())
            if (label->text() == WebView::crashNotice)
                return label;
        return nullptr;
    }
    QAbstractButton *reloadButton() const { return findChild<QAbstractButton *>(); }
};

} // namespace

class WebHelperTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/wiki/Jungle_Wurm",
                       {200, "<html><head><title>Jungle Wurm</title></head><body>Caledon Forest</body></html>",
                        "text/html"});
    }

    void cleanup() { WebHelperClient::shared().setExitDelay(WebHelperClient::defaultExitDelay); }

    void aKilledHelperShowsTheNoticeAndReloadBringsThePageBack()
    {
        WebViewStore store;
        PageWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, helperTimeoutMs));
        QVERIFY(loadAndWait(store, m_server.url("/wiki/Jungle_Wurm").toString()));
        QTRY_VERIFY(store.viewWidget() && store.viewWidget()->isVisible());
        QVERIFY(!window.notice());

        const qint64 helper = WebHelperClient::shared().processId();
        QVERIFY(processExists(helper));
        ::kill(pid_t(helper), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(window.notice() && window.notice()->isVisible(), helperTimeoutMs);
        QVERIFY(!store.viewWidget());
        QVERIFY(store.hasCrashed());
        QVERIFY(window.isVisible()); // the overlay carries on

        QVERIFY(waitForLoad(store, [&] { QTest::mouseClick(window.reloadButton(), Qt::LeftButton); }));
        QTRY_VERIFY(store.viewWidget() && store.viewWidget()->isVisible());
        QVERIFY(!window.notice()->isVisible());
        QVERIFY(WebHelperClient::shared().processId() != helper);
        QCOMPARE(store.navigationState().url, m_server.url("/wiki/Jungle_Wurm"));
        QCOMPARE(evaluate(store, "document.title").toString(), QString("Jungle Wurm"));
        // As many styling scripts as before the crash.
        QCOMPARE(evaluate(store, "document.querySelectorAll('head > style').length").toInt(), 1);
    }

    void theHelperEndsOnceNoPageIsShownForTheDelayAndComesBack()
    {
        WebHelperClient::shared().setExitDelay(300ms);
        WebViewStore store;
        auto window = std::make_unique<PageWindow>(store);
        window->show();
        QVERIFY(loadAndWait(store, m_server.url("/wiki/Jungle_Wurm").toString()));
        QTRY_VERIFY(store.viewWidget() && store.viewWidget()->isVisible());
        const qint64 helper = WebHelperClient::shared().processId();

        QTest::qWait(600); // shown, it stays
        QVERIFY(processExists(helper));

        window->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(helper), helperTimeoutMs);
        QVERIFY(!WebHelperClient::shared().isRunning());
        QVERIFY(!store.hasCrashed());

        window = std::make_unique<PageWindow>(store);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(store.viewWidget() && store.viewWidget()->isVisible(), helperTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(store, "document.title").toString(), QString("Jungle Wurm"),
                                  helperTimeoutMs);
        QCOMPARE(store.navigationState().url, m_server.url("/wiki/Jungle_Wurm"));
    }

    void thePageTakesNoKeyboardUntilClicked()
    {
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        WebViewStore store;
        PageWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, helperTimeoutMs));
        QVERIFY(loadAndWait(store, m_server.url("/wiki/Jungle_Wurm").toString()));
        QTRY_VERIFY(store.viewWidget() && store.viewWidget()->isVisible());
        QTest::qWait(300); // room for a late grab of the focus
        QCOMPARE(inputFocus(), game.id());
    }

    // The helper's end of the protocol: malformed frames are refused and it carries on.
    void theHelperRefusesMalformedFramesAndCarriesOn()
    {
        QLocalServer server;
        QVERIFY(server.listen(QStringLiteral("kettlewick-web-test-%1").arg(QCoreApplication::applicationPid())));
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(WebHelperClient::helperPath(), {server.fullServerName()});
        QVERIFY(server.waitForNewConnection(helperTimeoutMs));
        QLocalSocket *socket = server.nextPendingConnection();

        QByteArray unknownType = WebProtocol::encode({MessageType::OpenView, 1, {}});
        unknownType[7] = char(42); // the type's low byte
        QByteArray wrongVersion = WebProtocol::encode({MessageType::OpenView, 1, {}});
        wrongVersion[5] = char(9);
        QByteArray truncated = WebProtocol::encode({MessageType::Load, 1, {QString("http://127.0.0.1/")}});
        truncated.chop(4);
        truncated[3] = char(truncated.size() - 4);
        socket->write(unknownType + wrongVersion + truncated
                      + WebProtocol::encode({MessageType::Load, 5, {QString("http://127.0.0.1/")}})
                      + WebProtocol::encode({MessageType::OpenView, 1, {}})
                      + WebProtocol::encode({MessageType::ViewWindow, 1, {quint64(1)}}));

        WebProtocol::MessageReader reader;
        std::optional<Message> answer;
        QVERIFY(QTest::qWaitFor([&] {
            if (socket->bytesAvailable())
                reader.append(socket->readAll());
            answer = reader.next();
            return answer.has_value();
        }, helperTimeoutMs));
        QCOMPARE(answer->type, MessageType::ViewWindow);
        QCOMPARE(answer->view, 1u);

        socket->disconnectFromServer(); // the helper ends with its connection
        QVERIFY(helper.waitForFinished(helperTimeoutMs));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        const QString output = QString::fromUtf8(helper.readAll());
        for (const QString &line : {QStringLiteral("message refused: unknown type 42"),
                                    QStringLiteral("message refused: version 9, expected 1"),
                                    QStringLiteral("message refused: type 4 truncated"),
                                    QStringLiteral("message for view 5, which is not open"),
                                    QStringLiteral("message type 100 is not for the helper")})
            QVERIFY2(output.contains(line), qPrintable(output));
    }

private:
    LoopbackHttpServer m_server;
};

QTEST_MAIN(WebHelperTest)
#include "tst_web_helper.moc"
