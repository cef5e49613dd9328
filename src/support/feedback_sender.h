#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What the feedback form checks before anything is sent: the refusal text, or nothing.
std::optional<QString> feedbackRefusal(bool needsOption, bool optionChosen, const QString &message);

// The text sent as "message": the chosen option, two line feeds and the user's text.
QString composeFeedback(const std::optional<QString> &option, const QString &message);

// The form-encoded body: id, subject and message, each fully percent-encoded so that an
// "&", "=" or "+" in the user's text cannot cut it short or change it.
QByteArray feedbackBody(const QString &token, const QString &subject, const QString &message);

// Sends feedback messages to the maker's endpoint; only status 200 to the request itself
// counts as accepted. A redirect is not followed: it would resend the message elsewhere, or
// drop its body (a 302 turns the POST into a GET). Each request belongs to the network
// manager, so it is delivered even when the sender, and the form that owns it, are gone.
class FeedbackSender : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Accepted, Failed, Redirected };
    Q_ENUM(Outcome)

    FeedbackSender(QNetworkAccessManager &network, const QString &baseUrl, QObject *parent = nullptr);

    void send(const QString &token, const QString &subject, const QString &message);

signals:
    void finished(FeedbackSender::Outcome outcome);

private:
    static Outcome outcome(const QNetworkReply &reply);

    QNetworkAccessManager &m_network;
    QString m_baseUrl;
};
