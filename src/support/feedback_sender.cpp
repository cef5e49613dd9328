#include "support/feedback_sender.h"

#include "ui/user_perceived_characters.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr int minimumLength = 20;
constexpr int timeoutMilliseconds = 60'000;

} // namespace

std::optional<QString> feedbackRefusal(bool needsOption, bool optionChosen, const QString &message)
{
    if (needsOption && !optionChosen)
        return QStringLiteral("An option must be selected.");
    if (userPerceivedCharacters(message).size() < minimumLength)
        return QStringLiteral("Please describe thoroughly, the description is too short.");
    return std::nullopt;
}

QString composeFeedback(const std::optional<QString> &option, const QString &message)
{
    return option ? *option + QStringLiteral("\n\n") + message : message;
}

QByteArray feedbackBody(const QString &token, const QString &subject, const QString &message)
{
    const auto item = [](const char *name, const QString &value) {
        return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    };
    return item("id", token) + '&' + item("subject", subject) + '&' + item("message", message);
}

FeedbackSender::FeedbackSender(QNetworkAccessManager &network, const QString &baseUrl, QObject *parent)
    : QObject(parent), m_network(network), m_baseUrl(baseUrl)
{
}

void FeedbackSender::send(const QString &token, const QString &subject, const QString &message)
{
    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/api/message")));
    request.setTransferTimeout(timeoutMilliseconds);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_network.post(request, feedbackBody(token, subject, message));
    reply->setParent(this); // a form that goes away takes its requests with it
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        emit finished(reply->error() == QNetworkReply::NoError && status == 200);
    });
}
