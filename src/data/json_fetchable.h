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

#include <functional>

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

} // namespace JsonFetch

// One remote source of records of type T: fetches the ids it does not hold yet, in batches,
// decodes each answer strictly and appends the records. Lives on the main thread, like the
// network manager it is given, so every answer and completion is handled there.
template <typename T>
class JsonFetchable {
public:
    // Gets the held records once the last request of a fetch is handled; returns the new ones.
    using Completion = std::function<QList<T>(const QList<T> &)>;

    JsonFetchable(QNetworkAccessManager &network, const QString &fromUrl, bool authenticated,
                  bool arrayEndpoint, std::function<QString()> apiKey)
        : m_network(network), m_fromUrl(fromUrl), m_authenticated(authenticated),
          m_arrayEndpoint(arrayEndpoint), m_apiKey(std::move(apiKey))
    {
    }
    JsonFetchable(const JsonFetchable &) = delete;
    JsonFetchable &operator=(const JsonFetchable &) = delete;

    const QString &fromUrl() const { return m_fromUrl; }
    bool authenticated() const { return m_authenticated; }
    bool arrayEndpoint() const { return m_arrayEndpoint; }
    int activeRequests() const { return m_activeRequests; }

    void fetch(const IdList &ids = {}, Completion completion = {})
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
        for (const IdList &batch : batches) {
            QNetworkReply *reply = m_network.get(JsonFetch::request(m_fromUrl, batch, bearerKey));
            QObject::connect(reply, &QNetworkReply::finished, &m_replyContext, [this, reply, completion] {
                reply->deleteLater();
                handleAnswer(reply->readAll(), completion);
            });
        }
    }

    QList<T> array; // the records held, in the order of arrival; may be replaced from outside

private:
    void handleAnswer(const QByteArray &body, const Completion &completion)
    {
        const bool last = m_activeRequests-- == 1;
        if (body.isEmpty()) {
            JsonFetch::writeLine(QStringLiteral("No data for ") + typeText());
        } else {
            DecodeResult<QList<T>> decoded = decode(body);
            if (!decoded.ok()) {
                JsonFetch::writeLine(QStringLiteral("Error filling ") + typeText() + QStringLiteral(": ") + decoded.error);
                return;
            }
            array.append(std::move(*decoded.value));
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
    int m_activeRequests = 0;
    QObject m_replyContext; // answers that arrive after the fetcher is gone find no receiver
};
