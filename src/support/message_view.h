#pragma once

#include "build_config.h"
#include "support/feedback_sender.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class FeedbackEditor;
class GW2Picker;
class Preferences;
class QAbstractButton;
class QLabel;
class QNetworkAccessManager;

// The feedback form: an optional picker of options, the editor and "Send", with a red
// line for refusals and failures and a green one for progress and success. The form
// keeps its text and choice after sending, whatever the outcome.
class Message : public QWidget {
    Q_OBJECT
public:
    // Without `options` there is no picker and no option check. The access token is read
    // from its setting at each send.
    Message(std::optional<QStringList> options, const QString &messageObject, QNetworkAccessManager &network,
            Preferences &preferences, const QString &feedbackBaseUrl = QString::fromUtf8(BuildConfig::feedbackBaseUrl),
            QWidget *parent = nullptr);

    GW2Picker *picker() const { return m_picker; } // null without options
    FeedbackEditor *editor() const { return m_editor; }
    QAbstractButton *sendButton() const { return m_sendButton; }
    QString error() const;
    QString success() const;

    // The action of "Send": checks the input, then sends it; refused input never leaves.
    void send();

private:
    void showOutcome(FeedbackSender::Outcome outcome);
    void showStatus(const QString &error, const QString &success);
    std::optional<QString> chosenOption() const;

    std::optional<QStringList> m_options;
    QString m_messageObject;
    Preferences &m_preferences;
    FeedbackSender *m_sender;
    GW2Picker *m_picker = nullptr;
    FeedbackEditor *m_editor;
    QAbstractButton *m_sendButton;
    QLabel *m_error;
    QLabel *m_success;
};
