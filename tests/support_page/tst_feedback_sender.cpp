#include "support/feedback_sender.h"
#include "support/loopback_http_server.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

class FeedbackSenderTest : public QObject {
    Q_OBJECT

private slots:
    void refusal_data()
    {
        QTest::addColumn<bool>("needsOption");
        QTest::addColumn<bool>("optionChosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("refusal");
        const QString tooShort = "Please describe thoroughly, the description is too short.";
        QTest::newRow("no option chosen") << true << false << QString(40, 'x') << "An option must be selected.";
        QTest::newRow("19 characters") << false << false << QString(19, 'x') << tooShort;
        QTest::newRow("20 characters") << false << false << QString(20, 'x') << "";
        QTest::newRow("option chosen") << true << true << QString(20, 'x') << "";
        // A family emoji and a decomposed é are one character each for the user.
        QTest::newRow("18 + family emoji") << false << false << QString(18, 'x') + "👩‍👩‍👧" << tooShort;
        QTest::newRow("19 + family emoji") << false << false << QString(19, 'x') + "👩‍👩‍👧" << "";
        // Qt's finder alone splits a flag into its two regional indicators.
        QTest::newRow("18 + flag") << false << false << QString(18, 'x') + "🇫🇷" << tooShort;
        QTest::newRow("19 + flag") << false << false << QString(19, 'x') + "🇫🇷" << "";
        QTest::newRow("18 + e and accent") << false << false << QString(18, 'x') + "e\u0301" << tooShort;
    }

    void refusal()
    {
        QFETCH(bool, needsOption);
        QFETCH(bool, optionChosen);
        QFETCH(QString, message);
        QFETCH(QString, refusal);
        QCOMPARE(feedbackRefusal(needsOption, optionChosen, message).value_or(QString()), refusal);
    }

    void theServerReceivesTheThreeItemsWhole()
    {
        LoopbackHttpServer server;
        server.serve("/api/message", {200, "ok", "text/plain", false, 0});
        QNetworkAccessManager network;
        FeedbackSender sender(network, server.baseUrl());
        QSignalSpy finished(&sender, &FeedbackSender::finished);

        const QString text = composeFeedback(QString("MAJOR: can be used, but there's errors"),
                                             "Timers & hotkeys = broken + über slow; 100% sure");
        sender.send("abcdefgh12345678", "BUG REPORT", text);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<FeedbackSender::Outcome>(), FeedbackSender::Outcome::Accepted);

        const RecordedRequest request = server.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/api/message"));
        QVERIFY(!request.body.contains(' '));
        const QUrlQuery items(QString::fromUtf8(request.body));
        QCOMPARE(items.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(items.queryItemValue("id", QUrl::FullyDecoded), QString("abcdefgh12345678"));
        QCOMPARE(items.queryItemValue("subject", QUrl::FullyDecoded), QString("BUG REPORT"));
        QCOMPARE(items.queryItemValue("message", QUrl::FullyDecoded),
                 QString("MAJOR: can be used, but there's errors\n\nTimers & hotkeys = broken + über slow; 100% sure"));
        QVERIFY(request.body.startsWith("id=abcdefgh12345678&subject=BUG%20REPORT&message=MAJOR"));
    }

    void onlyStatus200IsAccepted_data()
    {
        using Outcome = FeedbackSender::Outcome;
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("200") << 200 << false << Outcome::Accepted;
        QTest::newRow("201") << 201 << false << Outcome::Failed;
        QTest::newRow("500") << 500 << false << Outcome::Failed;
        QTest::newRow("dropped connection") << 200 << true << Outcome::Failed;
        QTest::newRow("302 to a page that answers 200") << 302 << false << Outcome::Redirected;
        QTest::newRow("307, which would resend the body") << 307 << false << Outcome::Redirected;
    }

    void onlyStatus200IsAccepted()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(FeedbackSender::Outcome, outcome);
        LoopbackHttpServer server;
        server.serve("/api/message", {status, "{}", "application/json", drop, 0, {{"Location", "/moved"}}});
        server.serve("/moved", {200, "ok", "text/plain", false, 0});
        QNetworkAccessManager network;
        FeedbackSender sender(network, server.baseUrl());
        QSignalSpy finished(&sender, &FeedbackSender::finished);
        sender.send("token", "SUGGESTION", QString(20, 'x'));
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<FeedbackSender::Outcome>(), outcome);
        QVERIFY(!server.targets().contains("/moved"));
    }
};

QTEST_GUILESS_MAIN(FeedbackSenderTest)
#include "tst_feedback_sender.moc"
