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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network.post(request, feedbackBody(token, subject, message));
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { emit finished(outcome(*reply)); });
}

FeedbackSender::Outcome FeedbackSender::outcome(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return Outcome::Redirected;
    return reply.error() == QNetworkReply::NoError && status == 200 ? Outcome::Accepted : Outcome::Failed;
}
