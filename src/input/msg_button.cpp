#include "input/msg_button.h"

#include "ui/gw2_button.h"
#include "ui/themed_label.h"
#include "ui/user_perceived_characters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtMath>

QString feedbackMessage(const QString &text)
{
    return text + QStringLiteral("    ");
}

TypedFeedback::TypedFeedback(QObject *parent) : QObject(parent)
{
    // Coarse timers may stretch each step by 5%, enough to put later characters first.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TypedFeedback::step);
}

bool TypedFeedback::show(const QString &message)
{
    if (isRunning() || message.isEmpty())
        return false;
    m_characters = userPerceivedCharacters(message);
    m_erasing = false;
    m_timer.start(0); // the first character comes after the click, never inside it
    return true;
}

void TypedFeedback::step()
{
    if (!m_erasing) {
        ++m_shown;
        const bool complete = m_shown == m_characters.size();
        // Erasing starts a second after the time one more character would have come.
        m_timer.start(complete ? holdTime + characterPace : characterPace);
        m_erasing = complete;
    } else {
        --m_shown;
        if (m_shown > 0)
            m_timer.start(characterPace);
    }
    emit textChanged(text());
}

MsgButton::MsgButton(std::function<void()> action, const QString &message, const QString &label, QWidget *parent)
    : QWidget(parent),
      m_button(new GW2Button(label)),
      m_feedbackLabel(themedLabel({}, Theme::Fonts::footnote(),
                                  Theme::TextColors::secondary()))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);
    layout->addWidget(m_feedbackLabel, 1, Qt::AlignVCenter);
    m_feedbackLabel->setMaximumWidth(0);
    connect(&m_feedback, &TypedFeedback::textChanged, this, [this](const QString &text) {
        m_feedbackLabel->setText(text);
        m_feedbackWidth.setTarget(m_feedbackLabel->fontMetrics().horizontalAdvance(text));
    });
    connect(&m_feedbackWidth, &SpringLength::valueChanged, m_feedbackLabel,
            [this](qreal width) { m_feedbackLabel->setMaximumWidth(qCeil(std::max(width, 0.0))); });
    connect(m_button, &GW2Button::clicked, this, [this, action = std::move(action), message] {
        action();
        m_feedback.show(feedbackMessage(message));
    });
}
