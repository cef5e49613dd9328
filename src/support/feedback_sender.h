#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QNetworkAccessManager;

// What the feedback form checks before anything is sent: the refusal text, or nothing.
std::optional<QString> feedbackRefusal(bool needsOption, bool optionChosen, const QString &message);

// The text sent as "message": the chosen option, two line feeds and the user's text.
QString composeFeedback(const std::optional<QString> &option, const QString &message);

// The form-encoded body: id, subject and message, each fully percent-encoded so that an
// "&", "=" or "+" in the user's text cannot cut it short or change it.
QByteArray feedbackBody(const QString &token, const QString &subject, const QString &message);

// Sends one feedback message to the maker's endpoint; only status 200 counts as accepted.
class FeedbackSender : public QObject {
    Q_OBJECT
public:
    FeedbackSender(QNetworkAccessManager &network, const QString &baseUrl, QObject *parent = nullptr);

    void send(const QString &token, const QString &subject, const QString &message);

signals:
    void finished(bool accepted);

private:
    QNetworkAccessManager &m_network;
    QString m_baseUrl;
};
