#pragma once

#include "data/record_codec.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Planning and plumbing shared by every fetcher, whatever its record type.
namespace JsonFetch {

constexpr qsizetype maximumIdsPerRequest = 200;

// The requested ids whose text is not among the held ones, in the requested order.
IdList idsToRequest(const QSet<QString> &heldIds, const IdList &requested);
// Consecutive batches of at most maximumIdsPerRequest ids; one empty batch for no ids.
QList<IdList> batches(const IdList &ids);
// GET of fromUrl (with "?ids=" and the batch when it has ids); an empty bearerKey sends no header.
QNetworkRequest request(const QString &fromUrl, const IdList &batch, const QString &bearerKey);
// A key that can travel in a header: not empty and free of control characters.
bool isUsableKey(const QString &key);
// One line on standard output, flushed at once.
void writeLine(const QString &line);

// How long one request may take and how a busy or broken server is asked again.
struct RequestPolicy {
    std::chrono::milliseconds deadline{60000}; // from the start, every try and wait included
    int retries = 3;                           // further tries after a 429 or a 5xx
    std::chrono::milliseconds backoffBase{1000}; // the wait before try n + 1 is base * 2^(n - 1)
};

// Why a request gave no records.
struct Failure {
    enum class Kind {
        Refused,         // nothing listened at the address
        Dropped,         // the connection closed before the answer was complete
        TimedOut,        // no complete answer within the deadline
        EmptyBody,       // an answer without a body
        BlockedRedirect, // a redirect that was not followed (the key stays with its origin)
        RedirectLoop,    // more redirects than any server needs
        Unreachable,     // no connection for another reason (no such host, an address that does not parse)
        HttpStatus,      // an error status; `text` is the API's own words when it sent them
        Undecodable,     // a body that is not what the source delivers; `text` says why
    };

    Kind kind;
    int status = 0; // the HTTP status when one came, else 0
    QString text;

    // The servers gave no usable answer at all (as opposed to refusing the request):
    // the fetch goes on as without a body.
    bool isNoAnswer() const;
    // What went wrong, for a log line; it never holds the address or the key.
    QString description(std::chrono::milliseconds deadline) const;
};

// The body of a request that succeeded, or why it failed.
struct Outcome {
    QByteArray body;
    std::optional<Failure> failure;
};

// The "text" of an API error object, or empty for any other body.
QString apiErrorText(const QByteArray &body);

// Sends `request` and reports its outcome once: on the main thread, unless `context` has
// gone by then. A 429 or a 5xx is tried again after the backoff or the server's
// Retry-After, as long as the wait ends inside the deadline.
void get(QNetworkAccessManager &network, const QNetworkRequest &request, const RequestPolicy &policy,
         QObject *context, std::function<void(const Outcome &)> done);

} // namespace JsonFetch

// One remote source of records of type T: fetches the ids it does not hold yet, in batches,
// decodes each answer strictly and appends the records. Lives on the main thread, like the
// network manager it is given, so every answer and completion is handled there.
template <typename T>
class JsonFetchable {
public:
    // Gets the held records once the last request of a fetch is handled; returns the new ones.
    using Completion = std::function<QList<T>(const QList<T> &)>;
    // Runs instead of the completion when the last request's answer was refused or could
    // not be decoded.
    using Stopped = std::function<void(const JsonFetch::Failure &)>;

    JsonFetchable(QNetworkAccessManager &network, const QString &fromUrl, bool authenticated,
                  bool arrayEndpoint, std::function<QString()> apiKey, JsonFetch::RequestPolicy policy = {})
        : m_network(network), m_fromUrl(fromUrl), m_authenticated(authenticated),
          m_arrayEndpoint(arrayEndpoint), m_apiKey(std::move(apiKey)), m_policy(policy)
    {
    }
    JsonFetchable(const JsonFetchable &) = delete;
    JsonFetchable &operator=(const JsonFetchable &) = delete;

    const QString &fromUrl() const { return m_fromUrl; }
    bool authenticated() const { return m_authenticated; }
    bool arrayEndpoint() const { return m_arrayEndpoint; }
    int activeRequests() const { return m_activeRequests; }
    // The last failure of the latest fetch, if any of its requests failed.
    const std::optional<JsonFetch::Failure> &lastFailure() const { return m_lastFailure; }

    void fetch(const IdList &ids = {}, Completion completion = {}, Stopped stopped = {})
    {
        QSet<QString> heldIds;
        for (const T &record : array)
            heldIds.insert(recordIdText(record));
        const IdList wanted = JsonFetch::idsToRequest(heldIds, ids);

        QString bearerKey;
        if (m_authenticated) {
            bearerKey = m_apiKey ? m_apiKey() : QString();
            if (!JsonFetch::isUsableKey(bearerKey))
                return; // without a key nothing is asked and the completion never runs
        }

        const QList<IdList> batches = JsonFetch::batches(wanted);
        m_activeRequests = int(batches.size());
        m_lastFailure.reset();
        for (const IdList &batch : batches) {
            JsonFetch::get(m_network, JsonFetch::request(m_fromUrl, batch, bearerKey), m_policy, &m_replyContext,
                           [this, completion, stopped](const JsonFetch::Outcome &outcome) {
                               handleAnswer(outcome, completion, stopped);
                           });
        }
    }

    QList<T> array; // the records held, in the order of arrival; may be replaced from outside

private:
    // A request that brought nothing goes on like an empty answer; a refused or undecodable
    // one ends its handling, so the completion is skipped when it was the last.
    void handleAnswer(const JsonFetch::Outcome &outcome, const Completion &completion, const Stopped &stopped)
    {
        const bool last = m_activeRequests-- == 1;
        std::optional<JsonFetch::Failure> failure = outcome.failure;
        if (!failure) {
            DecodeResult<QList<T>> decoded = decode(outcome.body);
            if (decoded.ok())
                array.append(std::move(*decoded.value));
            else
                failure = JsonFetch::Failure{JsonFetch::Failure::Kind::Undecodable, 0, decoded.error};
        }
        if (failure) {
            m_lastFailure = failure;
            const bool goesOn = failure->isNoAnswer();
            JsonFetch::writeLine((goesOn ? QStringLiteral("No data for ") : QStringLiteral("Error filling ")) + typeText() +
                                 QStringLiteral(": ") + failure->description(m_policy.deadline));
            if (!goesOn) {
                if (last && stopped)
                    stopped(*failure);
                return;
            }
        }
        if (completion && last)
            array = completion(array);
    }

    DecodeResult<QList<T>> decode(const QByteArray &body) const
    {
        if (m_arrayEndpoint)
            return decodeArray<T>(body);
        DecodeResult<T> record = decodeObject<T>(body);
        if (!record.ok())
            return {std::nullopt, record.error};
        return {QList<T>{std::move(*record.value)}, {}};
    }

    static QString typeText() { return QStringLiteral("Array<") + recordTypeName<T>() + QLatin1Char('>'); }

    QNetworkAccessManager &m_network;
    const QString m_fromUrl;
    const bool m_authenticated;
    const bool m_arrayEndpoint;
    const std::function<QString()> m_apiKey;
    const JsonFetch::RequestPolicy m_policy;
    int m_activeRequests = 0;
    std::optional<JsonFetch::Failure> m_lastFailure;
    QObject m_replyContext; // answers that arrive after the fetcher is gone find no receiver
};
