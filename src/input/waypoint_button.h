#pragma once

#include "app/bound_setting.h"
#include "input/msg_button.h"

#include <QAbstractButton>

class ClipboardManager;

// An event's chat link where the player needs it: a plain click puts it on the clipboard,
// a Shift-click types it into the game's chat. With "general.enableChatLinkReturnKey" on,
// the link goes between two line feeds either way, so the chat opens and sends it. The
// feedback's width follows its text on the feedback spring.
class WaypointButton : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QString copiedText = QStringLiteral("copied to clipboard");
    // A Shift-click with no game window to type into.
    static inline const QString notTypedText = QStringLiteral("open the game to type it");

    WaypointButton(const QString &chatLink, ClipboardManager &clipboardManager, Preferences &preferences,
                   QWidget *parent = nullptr);

    QString chatLink() const { return m_chatLink; }
    const TypedFeedback &feedback() const { return m_feedback; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void deliver();

    QString m_chatLink;
    ClipboardManager &m_clipboardManager;
    BoundSetting<bool> m_enableChatLinkReturnKey;
    TypedFeedback m_feedback;
    SpringLength m_textWidth;
};
