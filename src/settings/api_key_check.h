#pragma once

#include "data/json_fetchable.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// The web API's word on a key.
struct ApiKeyVerdict {
    enum class Kind {
        Accepted,        // the account record, with everything progress tracking reads
        LacksPermission, // a real key without a permission the application needs
        Refused,         // the API refused the key, or answered something that is no account
        NoAnswer,        // the game's servers did not answer (nothing, a 5xx, a page that is no JSON)
    };

    Kind kind;
    QString reason; // LacksPermission: the API's own text, else empty
    QString permission; // LacksPermission: the permission's name when the account record shows it

    // What an answer to "/v2/account" says of the key.
    static ApiKeyVerdict of(const JsonFetch::Outcome &outcome);
};

// Asks the web API for the account behind a key before the key is saved.
class ApiKeyCheck {
public:
    ApiKeyCheck(QNetworkAccessManager &network, const QString &apiBaseUrl, JsonFetch::RequestPolicy policy = {});

    // "<base>/v2/account?access_token=<key>", the key percent-encoded as a whole, so no
    // character of it can end the value or add a query item.
    static QUrl accountUrl(const QString &apiBaseUrl, const QString &key);

    // Starts one request; `done` runs on the main thread with its verdict, unless `context`
    // has gone by then. Requests are independent: each reports its own verdict.
    void start(const QString &key, QObject *context, std::function<void(const ApiKeyVerdict &)> done) const;

private:
    QNetworkAccessManager &m_network;
    QString m_apiBaseUrl;
    JsonFetch::RequestPolicy m_policy;
};
