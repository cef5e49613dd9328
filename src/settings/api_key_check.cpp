#include "settings/api_key_check.h"

#include "data/record_codec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

// Progress tracking reads /v2/account/achievements, which needs this permission; without
// it the account record comes without these fields.
const QString progressionPermission = QStringLiteral("progression");
const QStringList progressionFields{QStringLiteral("fractal_level"), QStringLiteral("daily_ap"),
                                    QStringLiteral("monthly_ap"), QStringLiteral("wvw_rank")};

bool isAccountWithoutProgression(const QJsonObject &object)
{
    const bool isAccount = object.value(QStringLiteral("id")).isString() && object.value(QStringLiteral("name")).isString();
    return isAccount && std::any_of(progressionFields.cbegin(), progressionFields.cend(),
                                    [&object](const QString &field) { return !object.contains(field); });
}

} // namespace

ApiKeyVerdict ApiKeyVerdict::of(const JsonFetch::Outcome &outcome)
{
    using Kind = ApiKeyVerdict::Kind;
    if (const std::optional<JsonFetch::Failure> &failure = outcome.failure) {
        if (failure->isNoAnswer())
            return {Kind::NoAnswer, {}, {}};
        if (failure->text.startsWith(QStringLiteral("requires scope"), Qt::CaseInsensitive))
            return {Kind::LacksPermission, failure->text, {}};
        return {Kind::Refused, {}, {}};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(outcome.body, &error);
    if (error.error != QJsonParseError::NoError)
        return {Kind::NoAnswer, {}, {}}; // a proxy's or a broken backend's page, not the API
    if (isAccountWithoutProgression(document.object()))
        return {Kind::LacksPermission, {}, progressionPermission};
    return {decodeObject<Account>(outcome.body).ok() ? Kind::Accepted : Kind::Refused, {}, {}};
}

ApiKeyCheck::ApiKeyCheck(QNetworkAccessManager &network, const QString &apiBaseUrl, JsonFetch::RequestPolicy policy)
    : m_network(network), m_apiBaseUrl(apiBaseUrl), m_policy(policy)
{
}

QUrl ApiKeyCheck::accountUrl(const QString &apiBaseUrl, const QString &key)
{
    QUrl url(apiBaseUrl + QStringLiteral("/v2/account"));
    url.setQuery(QStringLiteral("access_token=") + QString::fromLatin1(QUrl::toPercentEncoding(key)),
                 QUrl::StrictMode);
    return url;
}

void ApiKeyCheck::start(const QString &key, QObject *context, std::function<void(const ApiKeyVerdict &)> done) const
{
    JsonFetch::get(m_network, QNetworkRequest(accountUrl(m_apiBaseUrl, key)), m_policy, context,
                   [done = std::move(done)](const JsonFetch::Outcome &outcome) { done(ApiKeyVerdict::of(outcome)); });
}
