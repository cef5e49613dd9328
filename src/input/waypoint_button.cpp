#include "input/waypoint_button.h"

#include "input/clipboard_manager.h"
#include "ui/assets.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QTextStream>
#include <QtMath>

namespace {
constexpr int imageSide = 22;
constexpr int padding = 3;
constexpr int textGap = 2;
constexpr qreal pressedOpacity = 0.6;
} // namespace

WaypointButton::WaypointButton(const QString &chatLink, ClipboardManager &clipboardManager, Preferences &preferences,
                               QWidget *parent)
    : QAbstractButton(parent),
      m_chatLink(chatLink),
      m_clipboardManager(clipboardManager),
      m_enableChatLinkReturnKey(preferences, Settings::enableChatLinkReturnKey)
{
    setToolTip(QStringLiteral("Copy to clipboard"));
    setAccessibleName(QStringLiteral("Chat link ") + chatLink);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::Fonts::footnote());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &WaypointButton::deliver);
    connect(&m_feedback, &TypedFeedback::textChanged, this, [this](const QString &text) {
        setText(text);
        m_textWidth.setTarget(fontMetrics().horizontalAdvance(text));
    });
    connect(&m_textWidth, &SpringLength::valueChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void WaypointButton::deliver()
{
    const QString text = m_enableChatLinkReturnKey.get() ? u'\n' + m_chatLink + u'\n' : m_chatLink;
    if (m_clipboardManager.shiftPressed()) {
        // The answer may come once the window manager has given the game the focus.
        m_clipboardManager.typeText(text, [this, alive = QPointer(this)](const QString &result) {
            if (!alive)
                return;
            if (result != ClipboardManager::typedText)
                QTextStream(stdout) << "Chat link: " << result << Qt::endl;
            m_feedback.show(feedbackMessage(result == ClipboardManager::typedText ? result : notTypedText));
        });
        return;
    }
    // The clipboard, not the selection: that is what the game pastes from.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    m_feedback.show(feedbackMessage(copiedText));
}

QSize WaypointButton::sizeHint() const
{
    const int shownWidth = qCeil(std::max(m_textWidth.value(), 0.0));
    const int textWidth = shownWidth == 0 ? 0 : textGap + shownWidth;
    return QSize(padding + imageSide + textWidth + padding, imageSide + 2 * padding);
}

void WaypointButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isDown())
        painter.setOpacity(pressedOpacity);
    const QRect image(padding, (height() - imageSide) / 2, imageSide, imageSide);
    painter.drawPixmap(image, Assets::pixmap(QStringLiteral("waypoint"), image.size(), devicePixelRatioF()));
    if (text().isEmpty())
        return;
    painter.setPen(Theme::TextColors::secondary());
    const QRect label = rect().adjusted(image.right() + 1 + textGap, 0, 0, 0);
    painter.setClipRect(QRect(label.topLeft(), QSize(qCeil(m_textWidth.value()), label.height())));
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text());
}
