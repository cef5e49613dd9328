#include "support/message_view.h"

#include "app/preferences.h"
#include "support/feedback_editor.h"
#include "support/feedback_sender.h"
#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr qreal statusOpacity = 0.7;

const QString sending = QStringLiteral("Sending feedback...");
const QString sent = QStringLiteral("Feedback sent successfully!");
const QString failed = QStringLiteral("Task failed...retry later...");
const QString sentElsewhere =
    QStringLiteral("Task failed: the feedback address sent the message elsewhere, so it was not sent.");

QLabel *statusLine(const QColor &color)
{
    QLabel *label = themedLabel(QString(), Theme::Fonts::body(),
                                 Theme::readableText(color, statusOpacity, Theme::Backdrops::page,
                                                     Theme::Fonts::pixelSize(Theme::Fonts::body())));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

Message::Message(std::optional<QStringList> options, const QString &messageObject, QNetworkAccessManager &network,
                 Preferences &preferences, const QString &feedbackBaseUrl, QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), m_messageObject(messageObject), m_preferences(preferences),
      m_sender(new FeedbackSender(network, feedbackBaseUrl, this)), m_editor(new FeedbackEditor),
      m_sendButton(new GW2Button(QStringLiteral("Send"))), m_error(statusLine(Theme::red)),
      m_success(statusLine(Theme::green))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    if (m_options) {
        m_picker = new GW2Picker(*m_options);
        layout->addWidget(m_picker, 0, Qt::AlignLeft);
    }
    layout->addWidget(m_editor, 1);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(Theme::Metrics::spacing);
    actions->addWidget(m_sendButton, 0, Qt::AlignVCenter);
    actions->addWidget(m_error, 0, Qt::AlignVCenter);
    actions->addWidget(m_success, 0, Qt::AlignVCenter);
    actions->addStretch();
    layout->addLayout(actions);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(m_sendButton, &QAbstractButton::clicked, this, &Message::send);
    // Each request answers on its own; a later answer overwrites an earlier one. A form that
    // is gone shows nothing: its requests are still delivered.
    connect(m_sender, &FeedbackSender::finished, this, &Message::showOutcome);
}

QString Message::error() const
{
    return m_error->text();
}

QString Message::success() const
{
    return m_success->text();
}

void Message::send()
{
    m_success->clear();
    const QString message = m_editor->toPlainText();
    const auto refusal = feedbackRefusal(m_options.has_value(), chosenOption().has_value(), message);
    if (refusal) {
        m_error->setText(*refusal);
        return;
    }
    showStatus({}, sending);
    m_sender->send(m_preferences.value(Settings::feedbackToken), m_messageObject,
                   composeFeedback(chosenOption(), message));
}

void Message::showOutcome(FeedbackSender::Outcome outcome)
{
    switch (outcome) {
    case FeedbackSender::Outcome::Accepted:
        return showStatus({}, sent);
    case FeedbackSender::Outcome::Redirected:
        return showStatus(sentElsewhere, {});
    case FeedbackSender::Outcome::Failed:
        return showStatus(failed, {});
    }
}

void Message::showStatus(const QString &error, const QString &success)
{
    m_error->setText(error);
    m_success->setText(success);
}

std::optional<QString> Message::chosenOption() const
{
    if (!m_picker || !m_picker->selected())
        return std::nullopt;
    return m_options->at(*m_picker->selected());
}
