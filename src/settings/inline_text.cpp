#include "settings/inline_text.h"

#include "settings/flow_layout.h"
#include "ui/themed_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qreal calloutScale = 12.0 / 13.0; // the callout face is a step below the body
constexpr qreal codeBoxOpacity = 0.5;
constexpr qreal codeCornerRadius = 3;
constexpr int lineSpacing = 2;

QFont calloutFont()
{
    QFont font = Theme::Fonts::body();
    font.setPointSizeF(font.pointSizeF() * calloutScale);
    return font;
}

} // namespace

CodeSpan::CodeSpan(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setFont(calloutFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CodeSpan::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

void CodeSpan::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::withOpacity(Theme::gray, codeBoxOpacity));
    painter.drawRoundedRect(QRectF(rect()), codeCornerRadius, codeCornerRadius);
    painter.setPen(Theme::TextColors::code());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextDontClip, m_text);
}

InlineLink::InlineLink(const QString &title, const QUrl &url, QWidget *parent) : QLabel(title, parent), m_url(url)
{
    QFont font = Theme::Fonts::body();
    font.setUnderline(true);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setTextColor(*this, Theme::accent);
    setCursor(Qt::PointingHandCursor);
    setToolTip(url.toString());
}

void InlineLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(m_url);
}

InlineText::InlineText(const QList<TextPiece> &pieces, QWidget *parent) : QWidget(parent)
{
    const QFont body = Theme::Fonts::body();
    auto *layout = new FlowLayout(QFontMetrics(body).horizontalAdvance(u' '), lineSpacing, this);
    for (const TextPiece &piece : pieces) {
        switch (piece.kind) {
        case TextPiece::Kind::Plain:
            for (const QString &word : piece.text.split(u' ', Qt::SkipEmptyParts))
                layout->addWidget(themedLabel(word, body));
            break;
        case TextPiece::Kind::Code:
            layout->addWidget(new CodeSpan(piece.text));
            break;
        case TextPiece::Kind::Link: {
            auto *link = new InlineLink(piece.text, piece.url);
            connect(link, &InlineLink::activated, this, &InlineText::linkActivated);
            layout->addWidget(link);
            break;
        }
        }
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}
