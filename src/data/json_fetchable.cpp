#include "data/json_fetchable.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace JsonFetch {

namespace {

using std::chrono::milliseconds;

// Browsers give up after about twenty; no API needs more than a few.
constexpr int maximumRedirects = 10;
// Enough for any message an API sends; a server cannot fill the log through it.
constexpr qsizetype maximumTextLength = 200;

Outcome failed(Failure::Kind kind, int status, const QString &text = {})
{
    return {{}, Failure{kind, status, text}};
}

Outcome outcomeOf(QNetworkReply &reply, bool deadlinePassed)
{
    using Kind = Failure::Kind;
    const QVariant statusAttribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (deadlinePassed)
        return failed(Kind::TimedOut, status);
    const QByteArray body = reply.isOpen() ? reply.readAll() : QByteArray(); // an aborted reply is closed
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return failed(Kind::Refused, status);
    case QNetworkReply::RemoteHostClosedError:
        return failed(Kind::Dropped, status);
    case QNetworkReply::TimeoutError:
        return failed(Kind::TimedOut, status);
    case QNetworkReply::TooManyRedirectsError:
        return failed(Kind::RedirectLoop, status);
    case QNetworkReply::InsecureRedirectError:
        return failed(Kind::BlockedRedirect, status);
    default:
        break;
    }
    if (status >= 400)
        return failed(Kind::HttpStatus, status, apiErrorText(body));
    if (status >= 300)
        return failed(Kind::BlockedRedirect, status);
    if (reply.error() != QNetworkReply::NoError)
        return failed(Kind::Unreachable, status);
    if (body.isEmpty())
        return failed(Kind::EmptyBody, status);
    return {body, std::nullopt};
}

bool isRetryable(const Failure &failure)
{
    return failure.kind == Failure::Kind::HttpStatus && (failure.status == 429 || failure.status >= 500);
}

// Seconds or an HTTP date; absent, unreadable or in the past gives no wait of the server's.
std::optional<milliseconds> retryAfter(const QNetworkReply &reply)
{
    constexpr qint64 aDay = 24 * 60 * 60;
    const QByteArray value = reply.rawHeader("Retry-After").trimmed();
    if (value.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 seconds = value.toLongLong(&isNumber);
    if (isNumber)
        return seconds < 0 ? std::nullopt : std::optional(milliseconds(std::min(seconds, aDay) * 1000));
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
    if (!at.isValid())
        return std::nullopt;
    return milliseconds(std::clamp<qint64>(QDateTime::currentDateTimeUtc().msecsTo(at), 0, aDay * 1000));
}

// One GET and its further tries, under one deadline. Owned by the context it reports to,
// so a context that goes takes its requests with it.
class RetryingGet : public QObject {
public:
    RetryingGet(QNetworkAccessManager &network, const QNetworkRequest &request, const RequestPolicy &policy,
                QObject *context, std::function<void(const Outcome &)> done)
        : QObject(context), m_network(network), m_request(request), m_policy(policy), m_done(std::move(done))
    {
        m_request.setMaximumRedirectsAllowed(maximumRedirects);
        m_started.start();
        m_deadline.setSingleShot(true);
        m_deadline.setTimerType(Qt::PreciseTimer);
        connect(&m_deadline, &QTimer::timeout, this, &RetryingGet::deadlinePassed);
        m_deadline.start(policy.deadline);
        tryOnce();
    }

    ~RetryingGet() override
    {
        if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void tryOnce()
    {
        ++m_tries;
        m_reply = m_network.get(m_request);
        connect(m_reply, &QNetworkReply::finished, this, &RetryingGet::replyFinished);
    }

    void replyFinished()
    {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->deleteLater();
        const Outcome outcome = outcomeOf(*reply, m_deadlinePassed);
        if (outcome.failure && isRetryable(*outcome.failure) && m_tries <= m_policy.retries) {
            const milliseconds wait = retryAfter(*reply).value_or(m_policy.backoffBase * (1 << (m_tries - 1)));
            if (milliseconds(m_started.elapsed()) + wait < m_policy.deadline) {
                m_lastOutcome = outcome;
                QTimer::singleShot(wait, this, &RetryingGet::tryOnce);
                return;
            }
        }
        finish(outcome);
    }

    void deadlinePassed()
    {
        m_deadlinePassed = true;
        if (m_reply)
            m_reply->abort(); // reports through replyFinished
        else
            finish(m_lastOutcome); // a late timer between two tries
    }

    void finish(const Outcome &outcome)
    {
        m_deadline.stop();
        // The report may end the context, and this with it.
        auto done = std::move(m_done);
        deleteLater();
        done(outcome);
    }

    QNetworkAccessManager &m_network;
    QNetworkRequest m_request;
    const RequestPolicy m_policy;
    std::function<void(const Outcome &)> m_done;
    QElapsedTimer m_started;
    QTimer m_deadline;
    QNetworkReply *m_reply = nullptr;
    Outcome m_lastOutcome;
    int m_tries = 0;
    bool m_deadlinePassed = false;
};

} // namespace

bool Failure::isNoAnswer() const
{
    switch (kind) {
    case Kind::Undecodable:
        return false;
    case Kind::HttpStatus:
        return status == 429 || status >= 500; // busy or broken, not a refusal
    default:
        return true;
    }
}

QString Failure::description(std::chrono::milliseconds deadline) const
{
    switch (kind) {
    case Kind::Refused:
        return QStringLiteral("the connection was refused");
    case Kind::Dropped:
        return QStringLiteral("the connection closed before the answer was complete");
    case Kind::TimedOut:
        return QStringLiteral("no complete answer within %1 s").arg(double(deadline.count()) / 1000);
    case Kind::EmptyBody:
        return QStringLiteral("the answer was empty");
    case Kind::BlockedRedirect:
        return QStringLiteral("a redirect to another server was not followed");
    case Kind::RedirectLoop:
        return QStringLiteral("too many redirects");
    case Kind::Unreachable:
        return QStringLiteral("the server could not be reached");
    case Kind::HttpStatus:
        return QStringLiteral("HTTP ") + QString::number(status) + (text.isEmpty() ? QString() : QStringLiteral(": ") + text);
    case Kind::Undecodable:
        return text;
    }
    return {};
}

QString apiErrorText(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QString text = document.isObject() ? document.object().value(QStringLiteral("text")).toString() : QString();
    return text.simplified().left(maximumTextLength);
}

void get(QNetworkAccessManager &network, const QNetworkRequest &request, const RequestPolicy &policy,
         QObject *context, std::function<void(const Outcome &)> done)
{
    new RetryingGet(network, request, policy, context, std::move(done));
}

IdList idsToRequest(const QSet<QString> &heldIds, const IdList &requested)
{
    IdList wanted;
    for (qint64 id : requested)
        if (!heldIds.contains(QString::number(id)))
            wanted.append(id);
    return wanted;
}

QList<IdList> batches(const IdList &ids)
{
    if (ids.isEmpty())
        return {IdList()};
    QList<IdList> result;
    for (qsizetype start = 0; start < ids.size(); start += maximumIdsPerRequest)
        result.append(ids.mid(start, maximumIdsPerRequest));
    return result;
}

QNetworkRequest request(const QString &fromUrl, const IdList &batch, const QString &bearerKey)
{
    QString address = fromUrl;
    if (!batch.isEmpty()) {
        QStringList ids;
        ids.reserve(batch.size());
        for (qint64 id : batch)
            ids.append(QString::number(id));
        address += QStringLiteral("?ids=") + ids.join(QLatin1Char(','));
    }
    // An address that does not parse gives an invalid QUrl; the network manager answers it
    // with an error and no body, so the fetch goes on as after a network failure.
    QNetworkRequest request{QUrl(address)};
    if (!bearerKey.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + bearerKey.toUtf8());
        // Qt would carry the header along a redirect to any host; the key stays with its origin.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    return request;
}

bool isUsableKey(const QString &key)
{
    // A control character (a line break above all) would let the key add headers of its own.
    return !key.isEmpty() && std::none_of(key.cbegin(), key.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void writeLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace JsonFetch
