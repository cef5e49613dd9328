#pragma once

#include "ui/spring.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

class GW2Button;
class QLabel;

// A confirmation written out one character every 20 ms, held for a second, then erased
// from its end at the same pace. While one is being written, held or erased, no second
// one starts; the button's own work is not held back by it.
class TypedFeedback : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds characterPace{20};
    static constexpr std::chrono::milliseconds holdTime{1000};

    explicit TypedFeedback(QObject *parent = nullptr);

    // Starts writing `message`; false (and nothing changes) while one is still shown.
    bool show(const QString &message);
    QString text() const { return m_characters.mid(0, m_shown).join(QString()); }
    bool isRunning() const { return m_timer.isActive() || m_shown > 0; }

signals:
    void textChanged(const QString &text);

private:
    void step();

    QTimer m_timer;
    QStringList m_characters; // user-perceived characters of the message
    int m_shown = 0;
    bool m_erasing = false;
};

// A button in GW2ButtonStyle that runs its action, then writes its confirmation out
// beside itself, followed by four spaces (they are erased first, which holds the words a
// little longer). The confirmation's width follows its text on the feedback spring.
class MsgButton : public QWidget {
    Q_OBJECT
public:
    MsgButton(std::function<void()> action, const QString &message, const QString &label, QWidget *parent = nullptr);

    GW2Button *button() const { return m_button; }
    const TypedFeedback &feedback() const { return m_feedback; }

private:
    GW2Button *m_button;
    QLabel *m_feedbackLabel;
    TypedFeedback m_feedback;
    SpringLength m_feedbackWidth;
};

// The four spaces every confirmation ends with.
QString feedbackMessage(const QString &text);
