#include "ui/collapse.h"

#include "ui/decorations.h"
#include "ui/shapes.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int headerPadding = 6;
constexpr int headerExtraVertical = 2;
constexpr int borderWidth = 2;
constexpr QSizeF arrowSize(16, 8);
constexpr int arrowBox = 20;
constexpr int arrowTrailingRoom = 5;
constexpr int contentInset = 10;
} // namespace

CollapseHeader::CollapseHeader(const QString &title, QWidget *parent)
    : Hoverable(parent)
{
    setText(title);
    setFont(Theme::Fonts::body());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CollapseHeader::setExpanded(bool expanded)
{
    m_expanded = expanded;
    update();
}

QSize CollapseHeader::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int vertical = headerPadding + headerExtraVertical;
    return QSize(metrics.horizontalAdvance(text()) + 2 * headerPadding + arrowBox + arrowTrailingRoom,
                 metrics.height() + 2 * vertical);
}

QSize CollapseHeader::minimumSizeHint() const
{
    return QSize(arrowBox + arrowTrailingRoom + 2 * headerPadding, sizeHint().height());
}

void CollapseHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovered())
        painter.fillRect(rect(), Theme::withOpacity(Theme::accent, Theme::Opacity::hover));
    Decorations::paintGradient(painter, rect(), Theme::Gradients::band());
    painter.setPen(QPen(Theme::black, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(borderWidth / 2.0, borderWidth / 2.0, -borderWidth / 2.0,
                                             -borderWidth / 2.0));

    const QRect textArea = rect().adjusted(headerPadding, headerPadding + headerExtraVertical,
                                           -headerPadding - arrowBox - arrowTrailingRoom,
                                           -headerPadding - headerExtraVertical);
    painter.setPen(Theme::text);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));

    const QRectF box(width() - headerPadding - arrowTrailingRoom - arrowBox, 0, arrowBox, height());
    QRectF arrow(QPointF(0, 0), arrowSize);
    arrow.moveCenter(box.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::accent);
    painter.drawPath(Triangle::path(arrow, m_expanded ? 0.5 : 0.25));
}

Collapse::Collapse(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent), m_header(new CollapseHeader(title, this)), m_content(content),
      m_contentFrame(new QWidget(this))
{
    auto *frameLayout = new QVBoxLayout(m_contentFrame);
    frameLayout->setContentsMargins(contentInset, 0, contentInset, contentInset);
    frameLayout->addWidget(content);
    m_contentFrame->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_contentFrame);
    connect(m_header, &CollapseHeader::clicked, this, [this] { setExpanded(!isExpanded()); });
}

void Collapse::setExpanded(bool expanded)
{
    if (expanded == isExpanded())
        return;
    m_header->setExpanded(expanded);
    m_contentFrame->setVisible(expanded);
    emit expandedChanged(expanded);
}
