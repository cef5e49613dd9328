#include "data/json_fetchable.h"

#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace JsonFetch {

namespace {
constexpr int transferTimeoutMs = 60 * 1000;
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
    request.setTransferTimeout(transferTimeoutMs);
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
