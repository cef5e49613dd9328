#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// The web API's word on a key: no answer at all, an answer that is not the account record
// (an error, a record lacking a field the key has no permission for, anything else), or
// the account.
enum class ApiKeyVerdict { NoAnswer, NotAnAccount, Accepted };

// Asks the web API for the account behind a key before the key is saved.
class ApiKeyCheck {
public:
    ApiKeyCheck(QNetworkAccessManager &network, const QString &apiBaseUrl);

    // "<base>/v2/account?access_token=<key>", the key percent-encoded as a whole, so no
    // character of it can end the value or add a query item.
    static QUrl accountUrl(const QString &apiBaseUrl, const QString &key);

    // Starts one request; `done` runs on the main thread with its verdict, unless `context`
    // has gone by then. Requests are independent: each reports its own verdict.
    void start(const QString &key, QObject *context, std::function<void(ApiKeyVerdict)> done);

private:
    QNetworkAccessManager &m_network;
    QString m_apiBaseUrl;
};
