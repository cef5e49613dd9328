#include "data/json_fetchable.h"

#include "support/loopback_http_server.h"
#include "support/standard_output_capture.h"

#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

// Runs a fetch to its end and gives the lines it wrote to standard output. Nothing is
// checked while the output is captured, so a failure report always reaches the log.
template <typename T>
QStringList linesOfFetch(JsonFetchable<T> &fetcher, const IdList &ids = {},
                         typename JsonFetchable<T>::Completion completion = {})
{
    StandardOutputCapture output;
    fetcher.fetch(ids, std::move(completion));
    QTest::qWaitFor([&] { return fetcher.activeRequests() == 0; });
    return output.lines();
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

    void undecodableAnswerSkipsTheCompletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("error object")
            << 401 << QByteArray(R"({"text": "Invalid access token"})")
            << "Error filling Array<AchievementCompletition>: expected an array, found an object at the top level";
        QTest::newRow("one entry lacks done")
            << 200 << QByteArray(R"([{"id": 1, "current": 1, "max": 1, "done": true}, {"id": 2, "max": 1}])")
            << R"(Error filling Array<AchievementCompletition>: key "done" not found at [1])";
        QTest::newRow("html error page")
            << 502 << QByteArray("<html><body>Bad Gateway</body></html>")
            << "Error filling Array<AchievementCompletition>: invalid JSON at offset 1: illegal value";
    }

    void undecodableAnswerSkipsTheCompletion()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        m_server->serveJson("/v2/account/achievements", body, status);
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/account/achievements", true);
        fetcher->array.append(completion(7));
        bool completed = false;
        const QStringList lines = linesOfFetch<AchievementCompletition>(
            *fetcher, {}, [&](const QList<AchievementCompletition> &held) { completed = true; return held; });
        QCOMPARE(fetcher->activeRequests(), 0);
        QCOMPARE(lines, QStringList{line});
        QVERIFY(!lines.join(' ').contains(m_apiKey));
        QVERIFY(!completed);
        QCOMPARE(fetcher->array.size(), 1); // what was held stays
    }

    void failedLastBatchKeepsTheOthersRecords()
    {
        const IdList ids = idRange(1, 250);
        m_server->serveJson(idsTarget("/v2/achievements", ids.mid(0, 200)), completionsAnswer);
        m_server->serve(idsTarget("/v2/achievements", ids.mid(200)), {500, "oops", "text/plain", false, 300});
        auto fetcher = fetcherOf<AchievementCompletition>("/v2/achievements", false);
        bool completed = false;
        const QStringList lines = linesOfFetch<AchievementCompletition>(
            *fetcher, ids, [&](const QList<AchievementCompletition> &held) { completed = true; return held; });
        QCOMPARE(fetcher->activeRequests(), 0);
        QCOMPARE(fetcher->array.size(), 1);
        QVERIFY(!completed);
        QCOMPARE(lines, QStringList{"Error filling Array<AchievementCompletition>: invalid JSON at offset 1: illegal value"});
    }

    void answerWithoutBodyStillCompletes_data()
    {
        QTest::addColumn<QString>("address"); // %1: the server's base URL
        QTest::addColumn<CannedResponse>("response");
        const QString source = QStringLiteral("%1/v2/account/achievements");
        QTest::newRow("dropped connection") << source << CannedResponse{200, {}, "application/json", true, 0};
        QTest::newRow("empty body") << source << CannedResponse{200, {}, "application/json", false, 0};
        QTest::newRow("address that does not parse") << "http://[broken/v2/account/achievements" << CannedResponse{};
    }

    void answerWithoutBodyStillCompletes()
    {
        QFETCH(QString, address);
        QFETCH(CannedResponse, response);
        m_server->serve("/v2/account/achievements", response);
        JsonFetchable<AchievementCompletition> fetcher(m_network, address.replace("%1", m_server->baseUrl()), true, true,
                                                       [this] { return m_apiKey; });
        fetcher.array.append(completion(7));
        QList<AchievementCompletition> completedWith;
        const QStringList lines = linesOfFetch<AchievementCompletition>(
            fetcher, {}, [&](const QList<AchievementCompletition> &held) { completedWith = held; return held; });
        QCOMPARE(fetcher.activeRequests(), 0);
        QCOMPARE(lines, QStringList{"No data for Array<AchievementCompletition>"});
        QCOMPARE(completedWith.size(), 1);
        QCOMPARE(fetcher.array.size(), 1);
    }

    void keyStaysWithItsOrigin_data()
    {
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<int>("otherOriginRequests");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("authenticated: not followed") << true << 0 << QStringList{"No data for Array<String>"};
        QTest::newRow("public: followed") << false << 1 << QStringList{};
    }

    void keyStaysWithItsOrigin()
    {
        QFETCH(bool, authenticated);
        QFETCH(int, otherOriginRequests);
        QFETCH(QStringList, lines);
        LoopbackHttpServer otherOrigin;
        otherOrigin.serveJson("/moved", R"(["moved"])");
        // The canned content type carries the Location header, for want of a headers field.
        m_server->serve("/v2/mapchests", {302, {}, "text/plain\r\nLocation: " + otherOrigin.url("/moved").toEncoded(), false, 0});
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
