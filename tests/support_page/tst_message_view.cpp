#include "support/feedback_editor.h"
#include "support/loopback_http_server.h"
#include "support/message_view.h"
#include "support/temporary_settings.h"
#include "ui/gw2_picker.h"

#include <QAbstractButton>
#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

namespace {

const QStringList severities{"BLOCKER: something ceased working", "MAJOR: can be used, but there's errors",
                             "TRIVIAL: not ruining user experience, but should be fixed"};
const QString tooShort = "Please describe thoroughly, the description is too short.";
const QString failed = "Task failed...retry later...";
const QString sent = "Feedback sent successfully!";

} // namespace

// The form against a real HTTP server on loopback.
class MessageViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        m_server->serve("/api/message", {200, "ok", "text/plain", false, 0});
        m_settings = std::make_unique<TemporarySettings>();
    }

    void withoutAnOptionNothingIsSent()
    {
        auto form = bugReport();
        form->editor()->setPlainText("The timers stopped counting after midnight.");
        form->sendButton()->click();
        QCOMPARE(form->error(), QString("An option must be selected."));
        QCOMPARE(form->success(), QString());
        expectNoRequest();
    }

    void shortTextsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sends");
        QTest::newRow("19 characters") << QString(19, 'x') << false;
        QTest::newRow("20 characters") << QString(20, 'x') << true;
        QTest::newRow("19 with a flag") << QString(18, 'x') + "🇩🇪" << false;
        QTest::newRow("20 with accents") << QString(18, 'x') + "e\u0301é" << true;
    }

    void shortTextsAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, sends);
        auto form = suggestion();
        form->editor()->setPlainText(text);
        form->sendButton()->click();
        if (!sends) {
            QCOMPARE(form->error(), tooShort);
            QCOMPARE(form->success(), QString());
            expectNoRequest();
            return;
        }
        QCOMPARE(form->error(), QString());
        QCOMPARE(form->success(), QString("Sending feedback..."));
        QTRY_COMPARE(form->success(), sent);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void theServerReceivesOptionAndTextAndTheTokenOfTheSetting()
    {
        auto form = bugReport();
        // Stored after the form was built: the token is read when sending.
        QVERIFY(m_settings->preferences().setString(Settings::feedbackToken.key, "q7w8e9r0t1y2u3i4"));
        form->picker()->setSelected(1);
        form->editor()->setPlainText("Hotkeys & timers = broken + slow; 100% über");
        form->sendButton()->click();
        QTRY_COMPARE(form->success(), sent);

        const RecordedRequest request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/api/message"));
        const QList<QPair<QString, QString>> items = QUrlQuery(QString::fromUtf8(request.body)).queryItems(QUrl::FullyDecoded);
        const QList<QPair<QString, QString>> expected{
            {"id", "q7w8e9r0t1y2u3i4"},
            {"subject", "BUG REPORT"},
            {"message", "MAJOR: can be used, but there's errors\n\nHotkeys & timers = broken + slow; 100% über"}};
        QCOMPARE(items, expected);
        // The form keeps what was sent.
        QCOMPARE(form->picker()->selected(), std::optional<int>(1));
        QCOMPARE(form->editor()->toPlainText(), QString("Hotkeys & timers = broken + slow; 100% über"));
    }

    void theSuggestionSendsTheTextAloneWithTheBuildsToken()
    {
        auto form = suggestion();
        QVERIFY(!form->picker());
        form->editor()->setPlainText("A timer for the Dragonstorm, please!");
        form->sendButton()->click();
        QTRY_COMPARE(form->success(), sent);
        const QUrlQuery items(QString::fromUtf8(m_server->requests().first().body));
        QCOMPARE(items.queryItemValue("id", QUrl::FullyDecoded), QString(Settings::feedbackToken.defaultValue));
        QCOMPARE(items.queryItemValue("subject", QUrl::FullyDecoded), QString("SUGGESTION"));
        QCOMPARE(items.queryItemValue("message", QUrl::FullyDecoded), QString("A timer for the Dragonstorm, please!"));
    }

    void anythingButStatus200Fails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::newRow("201") << 201 << false;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("dropped connection") << 200 << true;
    }

    void anythingButStatus200Fails()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        m_server->serve("/api/message", {status, "{}", "application/json", drop, 0});
        auto form = suggestion();
        form->editor()->setPlainText(QString(25, 'x'));
        form->sendButton()->click();
        QTRY_COMPARE(form->error(), failed);
        QCOMPARE(form->success(), QString());
    }

    void aRedirectIsNotFollowedAndGivesItsOwnRedLine()
    {
        // Followed, the 302 would turn the POST into a GET without the message, and its 200
        // would read as sent.
        m_server->serve("/api/message", {302, {}, "text/plain", false, 0, {{"Location", "/moved"}}});
        m_server->serve("/moved", {200, "ok", "text/plain", false, 0});
        auto form = suggestion();
        form->editor()->setPlainText("The overlay no longer shows over the game.");
        form->sendButton()->click();
        QTRY_COMPARE(form->error(), QString("Task failed: the feedback address sent the message elsewhere, so it was not sent."));
        QCOMPARE(form->success(), QString());
        QCOMPARE(m_server->targets(), QList<QByteArray>{"/api/message"});
    }

    void aFormClosedAtOnceStillDeliversItsMessage()
    {
        auto form = suggestion();
        form->editor()->setPlainText("A timer for the Dragonstorm, please!");
        form->sendButton()->click();
        form.reset();
        QVERIFY(m_server->waitForRequests(1));
        const QUrlQuery items(QString::fromUtf8(m_server->requests().first().body));
        QCOMPARE(items.queryItemValue("message", QUrl::FullyDecoded), QString("A timer for the Dragonstorm, please!"));
        // The answer finds no form, and nothing else.
        QTest::qWait(50);
    }

    void aLaterSuccessClearsTheRedLine()
    {
        m_server->serve("/api/message", {500, "{}", "application/json", false, 0});
        auto form = bugReport();
        form->editor()->setPlainText("short");
        form->sendButton()->click();
        QCOMPARE(form->error(), QString("An option must be selected."));
        form->picker()->setSelected(0);
        form->sendButton()->click();
        QCOMPARE(form->error(), tooShort);

        form->editor()->setPlainText("The overlay no longer shows over the game.");
        form->sendButton()->click();
        QTRY_COMPARE(form->error(), failed);

        m_server->serve("/api/message", {200, "ok", "text/plain", false, 0});
        form->sendButton()->click();
        QCOMPARE(form->error(), QString());
        QTRY_COMPARE(form->success(), sent);
        QCOMPARE(form->error(), QString());
    }

private:
    std::unique_ptr<Message> bugReport()
    {
        return std::make_unique<Message>(severities, "BUG REPORT", m_network, m_settings->preferences(),
                                         m_server->baseUrl());
    }

    std::unique_ptr<Message> suggestion()
    {
        return std::make_unique<Message>(std::nullopt, "SUGGESTION", m_network, m_settings->preferences(),
                                         m_server->baseUrl());
    }

    void expectNoRequest()
    {
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 0);
    }

    QNetworkAccessManager m_network;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<TemporarySettings> m_settings;
};

QTEST_MAIN(MessageViewTest)
#include "tst_message_view.moc"
