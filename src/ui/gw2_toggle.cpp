#include "ui/gw2_toggle.h"

#include "ui/assets.h"
#include "ui/decorations.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int checkInset = 2;
} // namespace

QSize GW2ToggleStyle::indicatorSize()
{
    const int side = Theme::Metrics::checkImage + checkInset;
    return QSize(side, side);
}

void GW2ToggleStyle::paintIndicator(QPainter &painter, const QRect &indicator, bool on)
{
    QRect box(0, 0, Theme::Metrics::checkBox, Theme::Metrics::checkBox);
    box.moveCenter(indicator.center());
    painter.fillRect(box, Theme::shadowColor());
    Decorations::paintInnerShadow(painter, box, Decorations::InnerShadow{Theme::Metrics::checkEdge, Theme::accent});
    if (!on)
        return;
    const QSize checkSize(Theme::Metrics::checkImage, Theme::Metrics::checkImage);
    const QPoint checkOrigin(indicator.left() + checkInset, indicator.top());
    painter.drawPixmap(checkOrigin, Assets::pixmap(QStringLiteral("check"), checkSize, painter.device()->devicePixelRatioF()));
}

GW2Toggle::GW2Toggle(const QString &label, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(label);
    setCheckable(true);
    setFont(Theme::Fonts::body());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize GW2Toggle::sizeHint() const
{
    // Rounded up: the label is elided against its exact width when painted.
    const QFontMetricsF metrics(font());
    const QSize indicator = GW2ToggleStyle::indicatorSize();
    return QSize(indicator.width() + Theme::Metrics::spacing + qCeil(metrics.horizontalAdvance(text())),
                 std::max(indicator.height(), qCeil(metrics.height())));
}

void GW2Toggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : Theme::Opacity::disabled);
    const QSize size = GW2ToggleStyle::indicatorSize();
    const QRect indicator(QPoint(0, (height() - size.height()) / 2), size);
    GW2ToggleStyle::paintIndicator(painter, indicator, isChecked());
    const QRect label = rect().adjusted(indicator.width() + Theme::Metrics::spacing, 0, 0, 0);
    painter.setPen(Theme::text);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, label.width()));
}
