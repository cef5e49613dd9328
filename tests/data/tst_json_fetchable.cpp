#include "data/json_fetchable.h"

#include "support/loopback_http_server.h"
#include "support/standard_output_capture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

// Runs a fetch to its end and gives the lines it wrote to standard output. Nothing is
// checked while the output is captured, so a failure report always reaches the log.
template <typename T>
QStringList linesOfFetch(JsonFetchable<T> &fetcher, const IdList &ids = {},
                         typename JsonFetchable<T>::Completion completion = {},
                         typename JsonFetchable<T>::Stopped stopped = {})
{
    StandardOutputCapture output;
    fetcher.fetch(ids, std::move(completion), std::move(stopped));
    const bool ended = QTest::qWaitFor([&] { return fetcher.activeRequests() == 0; }, 40000);
    return output.lines() << (ended ? QStringList() : QStringList{"(the fetch did not end)"});
}

const QByteArray completionsAnswer = R"([{"id": 1, "current": 1, "max": 1, "done": true}])";
const QByteArray accountAnswer = R"({"id": "A-1", "name": "Rook.4821", "age": 3600, "world": 2003,
    "created": "2015-01-01T00:00:00Z", "access": ["GuildWars2"], "guilds": [], "commander": false,
    "fractal_level": 1, "daily_ap": 0, "monthly_ap": 0, "wvw_rank": 1})";

IdList idRange(qint64 first, qint64 last)
{
    IdList ids;
    for (qint64 id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

QByteArray idsTarget(const QByteArray &path, const IdList &ids)
{
    QByteArrayList texts;
    for (qint64 id : ids)
        texts.append(QByteArray::number(id));
    return path + "?ids=" + texts.join(',');
}

AchievementCompletition completion(qint64 id)
{
    return {id, std::nullopt, 0, 1, false, std::nullopt, std::nullopt};
}

} // namespace

class JsonFetchableTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        m_server->setFallback({200, "[]", "application/json", false, 0});
        m_apiKey = QStringLiteral("A1B2C3D4-KEY");
    }

    void requestsOnlyTheIdsNotHeld_data()
    {
        QTest::addColumn<IdList>("held");
        QTest::addColumn<IdList>("requested");
        QTest::addColumn<QByteArrayList>("targets");
        QTest::newRow("no ids: the whole source") << IdList{} << IdList{} << QByteArrayList{"/v2/achievements"};
        QTest::newRow("held id left out") << IdList{2} << IdList{1, 2, 3} << QByteArrayList{"/v2/achievements?ids=1,3"};
        QTest::newRow("duplicates kept") << IdList{} << IdList{4, 4} << QByteArrayList{"/v2/achievements?ids=4,4"};
        QTest::newRow("all held: the whole source") << IdList{2} << IdList{2} << QByteArrayList{"/v2/achievements"};
        QTest::newRow("450 ids in batches of 200")
            << IdList{} << idRange(1, 450)
            << QByteArrayList{idsTarget("/v2/achievements", idRange(1, 200)), idsTarget("/v2/achievements", idRange(201, 400)),
                              idsTarget("/v2/achievements", idRange(401, 450))};
    }

    void requestsOnlyTheIdsNotHeld()
    {
        QFETCH(IdList, held);
        QFETCH(IdList, requested);
        QFETCH(QByteArrayList, targets);
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/achievements", false);
        for (qint64 id : held)
            fetcher->array.append(completion(id));

        fetcher->fetch(requested);
        QCOMPARE(fetcher->activeRequests(), int(targets.size()));
        QVERIFY(m_server->waitForRequests(int(targets.size())));
        QTRY_COMPARE(fetcher->activeRequests(), 0);
        QByteArrayList seen = m_server->targets();
        std::sort(seen.begin(), seen.end()); // concurrent requests arrive in any order
        std::sort(targets.begin(), targets.end());
        QCOMPARE(seen, targets);
        for (const RecordedRequest &request : m_server->requests())
            QCOMPARE(request.method, QByteArray("GET"));
    }

    void aSecondFetchSetsTheCountAnew()
    {
        m_server->setFallback({200, "[]", "application/json", false, 300});
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/achievements", false);
        fetcher->fetch(idRange(1, 250));
        QCOMPARE(fetcher->activeRequests(), 2);
        fetcher->fetch();
        QCOMPARE(fetcher->activeRequests(), 1); // set, not increased: the two fetches' counts mix
    }

    void completionRunsOnceAfterTheLastAnswer()
    {
        m_server->serveJson("/v2/account/achievements", completionsAnswer);
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/account/achievements", true);
        int calls = 0;
        int activeAtCompletion = -1;
        qsizetype heldAtCompletion = -1;
        const QStringList lines = linesOfFetch(*fetcher, idRange(1, 450), [&](const QList<AchievementCompletition> &held) {
            ++calls;
            activeAtCompletion = fetcher->activeRequests();
            heldAtCompletion = held.size();
            return QList{completion(99)};
        });
        QTest::qWait(100);
        QCOMPARE(calls, 1);
        QCOMPARE(activeAtCompletion, 0);
        QCOMPARE(heldAtCompletion, 3); // one record from each of the three answers
        QCOMPARE(m_server->requests().size(), 3);
        QCOMPARE(fetcher->array.size(), 1); // replaced by what the completion returned
        QCOMPARE(fetcher->array.at(0).id, 99);
        QCOMPARE(lines, QStringList());
    }

    void nothingIsSentWithoutAUsableKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("line break would add a header") << QStringLiteral("A1B2\r\nX-Injected: yes");
    }

    void nothingIsSentWithoutAUsableKey()
    {
        QFETCH(QString, key);
        m_apiKey = key;
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/account/achievements", true);
        bool completed = false;
        fetcher->fetch({}, [&](const QList<AchievementCompletition> &held) { completed = true; return held; });
        QCOMPARE(fetcher->activeRequests(), 0);
        QTest::qWait(200);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!completed);
    }

    void authorizationHeaderOnlyForAuthenticatedSources_data()
    {
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<int>("headers");
        QTest::newRow("authenticated") << true << 1;
        QTest::newRow("public") << false << 0;
    }

    void authorizationHeaderOnlyForAuthenticatedSources()
    {
        QFETCH(bool, authenticated);
        QFETCH(int, headers);
        auto fetcher = fetcherOf<QString>("/v2/worldbosses", authenticated);
        fetcher->fetch();
        QVERIFY(m_server->waitForRequests(1));
        m_apiKey = QStringLiteral("NEW-KEY"); // read again at every fetch
        fetcher->fetch();
        QVERIFY(m_server->waitForRequests(2));
        const QList<RecordedRequest> requests = m_server->requests();
        QCOMPARE(requests[0].headerCount("Authorization"), headers);
        if (authenticated) {
            QCOMPARE(requests[0].header("Authorization"), QByteArray("Bearer A1B2C3D4-KEY"));
            QCOMPARE(requests[1].header("Authorization"), QByteArray("Bearer NEW-KEY"));
        }
    }

    void objectSourceAppendsOneRecordPerAnswer()
    {
        m_server->serveJson("/v2/account", accountAnswer);
        auto fetcher = fetcherOf<Account>("/v2/account", true, false);
        for (int answers = 1; answers <= 2; ++answers) {
            fetcher->fetch();
            QTRY_COMPARE(fetcher->array.size(), answers);
        }
        QCOMPARE(fetcher->array.at(1).name, QString("Rook.4821"));
    }

    void refusedOrUndecodableAnswerSkipsTheCompletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text"); // what a caller learns of the failure
        QTest::newRow("error object")
            << 401 << QByteArray(R"({"text": "Invalid access token"})")
            << "Error filling Array<AchievementCompletition>: HTTP 401: Invalid access token" << "Invalid access token";
        QTest::newRow("missing scope")
            << 403 << QByteArray(R"({"text": "requires scope progression"})")
            << "Error filling Array<AchievementCompletition>: HTTP 403: requires scope progression"
            << "requires scope progression";
        QTest::newRow("one entry of the wrong type")
            << 200 << QByteArray(R"([{"id": 1, "current": 1, "max": 1, "done": true}, {"id": 2, "current": 0, "max": 1, "done": "no"}])")
            << "Error filling Array<AchievementCompletition>: expected a boolean, found a string at [1].done"
            << "expected a boolean, found a string at [1].done";
        QTest::newRow("html page with 200")
            << 200 << QByteArray("<html><body>Welcome</body></html>")
            << "Error filling Array<AchievementCompletition>: invalid JSON at offset 1: illegal value"
            << "invalid JSON at offset 1: illegal value";
    }

    void refusedOrUndecodableAnswerSkipsTheCompletion()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        QFETCH(QString, text);
        m_server->serveJson("/v2/account/achievements", body, status);
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/account/achievements", true);
        fetcher->array.append(completion(7));
        bool completed = false;
        std::optional<JsonFetch::Failure> stoppedBy;
        const QStringList lines = linesOfFetch<AchievementCompletition>(
            *fetcher, {}, [&](const QList<AchievementCompletition> &held) { completed = true; return held; },
            [&](const JsonFetch::Failure &failure) { stoppedBy = failure; });
        QCOMPARE(lines, QStringList{line});
        QVERIFY(!lines.join(' ').contains(m_apiKey));
        QVERIFY(!completed);
        QVERIFY(stoppedBy);
        QCOMPARE(stoppedBy->text, text);
        QCOMPARE(fetcher->lastFailure()->status, status == 200 ? 0 : status);
        QCOMPARE(m_server->requests().size(), 1); // a refusal is not asked again
        QCOMPARE(fetcher->array.size(), 1);       // what was held stays
    }

    void failedLastBatchKeepsTheOthersRecords()
    {
        const IdList ids = idRange(1, 250);
        m_server->serveJson(idsTarget("/v2/achievements", ids.mid(0, 200)), completionsAnswer);
        m_server->serve(idsTarget("/v2/achievements", ids.mid(200)), {200, "oops", "text/plain", false, 300});
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/achievements", false);
        bool completed = false;
        const QStringList lines = linesOfFetch<AchievementCompletition>(
            *fetcher, ids, [&](const QList<AchievementCompletition> &held) { completed = true; return held; });
        QCOMPARE(fetcher->activeRequests(), 0);
        QCOMPARE(fetcher->array.size(), 1);
        QVERIFY(!completed);
        QCOMPARE(lines, QStringList{"Error filling Array<AchievementCompletition>: invalid JSON at offset 1: illegal value"});
    }

    // Every way a server can fail to answer: its own line, the deadline kept, 429 and 5xx
    // asked again, and the fetch goes on with what it held.
    void faultsAreToldApartAndTheFetchGoesOn_data()
    {
        using Kind = JsonFetch::Failure::Kind;
        QTest::addColumn<QString>("address"); // %1: the server's base URL, %2: a port nothing listens on
        QTest::addColumn<QList<CannedResponse>>("responses");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("kind"); // -1: no failure
        QTest::addColumn<int>("held");
        const QString source = QStringLiteral("%1/v2/account/achievements");
        const QString prefix = QStringLiteral("No data for Array<AchievementCompletition>: ");
        const QByteArray html = "<html><body>502 Bad Gateway</body></html>";
        const QList<QPair<QByteArray, QByteArray>> retryAfterASecond{{"Retry-After", "1"}};
        // One byte every 400 ms: never idle long, so only a deadline from the start ends it.
        QTest::newRow("trickle") << source << QList<CannedResponse>{{200, completionsAnswer, "application/json", false, 0, {}, 400}}
                                 << 1000 << 1 << QStringList{prefix + "no complete answer within 1 s"} << int(Kind::TimedOut) << 1;
        QTest::newRow("429, then 200")
            << source
            << QList<CannedResponse>{{429, R"({"text": "too many requests"})", "application/json", false, 0, retryAfterASecond},
                                     {200, completionsAnswer}}
            << 30000 << 2 << QStringList{} << -1 << 2;
        QTest::newRow("500 four times") << source << QList<CannedResponse>{{500, html, "text/html"}} << 30000 << 4
                                        << QStringList{prefix + "HTTP 500"} << int(Kind::HttpStatus) << 1;
        QTest::newRow("503 with the API's text, then 200")
            << source << QList<CannedResponse>{{503, R"({"text": "ErrTimeout"})"}, {503, R"({"text": "ErrTimeout"})"}, {200, completionsAnswer}}
            << 30000 << 3 << QStringList{} << -1 << 2;
        QTest::newRow("refused") << "http://127.0.0.1:%2/v2/account/achievements" << QList<CannedResponse>{} << 30000 << 0
                                 << QStringList{prefix + "the connection was refused"} << int(Kind::Refused) << 1;
        // Qt's HTTP layer sends a GET once more by itself when a connection closes before any answer.
        QTest::newRow("dropped") << source << QList<CannedResponse>{{200, {}, "application/json", true}} << 30000 << 2
                                 << QStringList{prefix + "the connection closed before the answer was complete"}
                                 << int(Kind::Dropped) << 1;
        QTest::newRow("empty body") << source << QList<CannedResponse>{{200, {}}} << 30000 << 1
                                    << QStringList{prefix + "the answer was empty"} << int(Kind::EmptyBody) << 1;
        QTest::newRow("redirect loop")
            << source << QList<CannedResponse>{{302, {}, "text/plain", false, 0, {{"Location", "/v2/account/achievements"}}}}
            << 30000 << 11 << QStringList{prefix + "too many redirects"} << int(Kind::RedirectLoop) << 1;
        QTest::newRow("address that does not parse")
            << "http://[broken/v2/account/achievements" << QList<CannedResponse>{} << 30000 << 0
            << QStringList{prefix + "the server could not be reached"} << int(Kind::Unreachable) << 1;
    }

    void faultsAreToldApartAndTheFetchGoesOn()
    {
        QFETCH(QString, address);
        QFETCH(QList<CannedResponse>, responses);
        QFETCH(int, deadlineMs);
        QFETCH(int, requests);
        QFETCH(QStringList, lines);
        QFETCH(int, kind);
        QFETCH(int, held);
        m_server->serveInTurn("/v2/account/achievements", responses);
        const QString url = address.replace("%1", m_server->baseUrl()).replace("%2", QString::number(closedPort()));
        JsonFetchable<AchievementCompletition> fetcher(m_network, url, true, true, [this] { return m_apiKey; },
                                                       {std::chrono::milliseconds(deadlineMs), 3, std::chrono::milliseconds(10)});
        fetcher.array.append(completion(7));
        QList<AchievementCompletition> completedWith;
        QElapsedTimer elapsed;
        elapsed.start();
        const QStringList written = linesOfFetch<AchievementCompletition>(
            fetcher, {}, [&](const QList<AchievementCompletition> &records) { completedWith = records; return records; });
        const qint64 tookMs = elapsed.elapsed();

        QCOMPARE(written.join('\n'), lines.join('\n'));
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(completedWith.size(), held);
        QCOMPARE(fetcher.array.size(), held);
        QCOMPARE(fetcher.lastFailure() ? int(fetcher.lastFailure()->kind) : -1, kind);
        for (const RecordedRequest &request : m_server->requests())
            QCOMPARE(request.header("Authorization"), "Bearer " + m_apiKey.toLatin1());
        if (QByteArray(QTest::currentDataTag()) == "trickle") {
            QVERIFY2(tookMs >= deadlineMs, qPrintable(QString::number(tookMs)));
            QVERIFY2(tookMs < completionsAnswer.size() * 400 / 2, qPrintable(QString::number(tookMs))); // long before the trickle ends
        }
        if (QByteArray(QTest::currentDataTag()) == "429, then 200")
            QVERIFY2(tookMs >= 1000, qPrintable(QString::number(tookMs))); // the server's Retry-After, not the 10 ms backoff
    }

    void aRetryThatWouldOutlastTheDeadlineIsNotMade()
    {
        m_server->serve("/v2/account/achievements", {503, "{}", "application/json", false, 0, {{"Retry-After", "120"}}});
        JsonFetchable<AchievementCompletition> fetcher(m_network, m_server->baseUrl() + "/v2/account/achievements", true, true,
                                                       [this] { return m_apiKey; });
        QElapsedTimer elapsed;
        elapsed.start();
        const QStringList lines = linesOfFetch(fetcher);
        QCOMPARE(lines, QStringList{"No data for Array<AchievementCompletition>: HTTP 503"});
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(elapsed.elapsed() < 30000);
    }

    void keyStaysWithItsOrigin_data()
    {
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<int>("otherOriginRequests");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("authenticated: not followed")
            << true << 0 << QStringList{"No data for Array<String>: a redirect to another server was not followed"};
        QTest::newRow("public: followed") << false << 1 << QStringList{};
    }

    void keyStaysWithItsOrigin()
    {
        QFETCH(bool, authenticated);
        QFETCH(int, otherOriginRequests);
        QFETCH(QStringList, lines);
        LoopbackHttpServer otherOrigin;
        otherOrigin.serveJson("/moved", R"(["moved"])");
        m_server->serve("/v2/mapchests", {302, {}, "text/plain", false, 0, {{"Location", otherOrigin.url("/moved").toEncoded()}}});
        auto fetcher = fetcherOf<QString>("/v2/mapchests", authenticated);
        QCOMPARE(linesOfFetch(*fetcher), lines);
        QCOMPARE(fetcher->activeRequests(), 0);
        QCOMPARE(otherOrigin.requests().size(), otherOriginRequests);
        QCOMPARE(fetcher->array.size(), otherOriginRequests);
    }

    void documentsLoadFromResourcesAndFiles()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(R"(["from a file"])");
        file.close();
        QNetworkAccessManager network;
        JsonFetchable<EventsSection> schedule(network, "qrc:/documents/events.json", false, true, [] { return QString(); });
        JsonFetchable<QString> local(network, QUrl::fromLocalFile(file.fileName()).toString(), false, true, [] { return QString(); });
        QCOMPARE(linesOfFetch(schedule), QStringList());
        QCOMPARE(linesOfFetch(local), QStringList());
        QVERIFY(!schedule.array.isEmpty());
        QCOMPARE(local.array, QStringList{"from a file"});
    }

private:
    // A port that was just free: nothing listens there.
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

    template <typename T>
    std::unique_ptr<JsonFetchable<T>> fetcherOf(const QString &path, bool authenticated, bool arrayEndpoint = true)
    {
        return std::make_unique<JsonFetchable<T>>(m_network, m_server->baseUrl() + path, authenticated, arrayEndpoint,
                                                  [this] { return m_apiKey; });
    }

    QNetworkAccessManager m_network;
    std::unique_ptr<LoopbackHttpServer> m_server;
    QString m_apiKey;
};

QTEST_GUILESS_MAIN(JsonFetchableTest)
#include "tst_json_fetchable.moc"
