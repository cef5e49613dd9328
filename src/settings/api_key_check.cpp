#include "settings/api_key_check.h"

#include "data/record_codec.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int transferTimeoutMs = 60000;
} // namespace

ApiKeyCheck::ApiKeyCheck(QNetworkAccessManager &network, const QString &apiBaseUrl)
    : m_network(network), m_apiBaseUrl(apiBaseUrl)
{
}

QUrl ApiKeyCheck::accountUrl(const QString &apiBaseUrl, const QString &key)
{
    QUrl url(apiBaseUrl + QStringLiteral("/v2/account"));
    url.setQuery(QStringLiteral("access_token=") + QString::fromLatin1(QUrl::toPercentEncoding(key)),
                 QUrl::StrictMode);
    return url;
}

void ApiKeyCheck::start(const QString &key, QObject *context, std::function<void(ApiKeyVerdict)> done)
{
    QNetworkRequest request(accountUrl(m_apiBaseUrl, key));
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = m_network.get(request);
    // The reply goes whether or not the asking view is still there to hear the verdict.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        // Only the decoding decides, whatever the status; no HTTP answer at all is no data.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!answered) {
            done(ApiKeyVerdict::NoAnswer);
            return;
        }
        done(decodeObject<Account>(reply->readAll()).ok() ? ApiKeyVerdict::Accepted : ApiKeyVerdict::NotAnAccount);
    });
}
