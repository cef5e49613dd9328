#include "ui/gw2_button.h"

#include "ui/assets.h"
#include "ui/decorations.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>

qreal GW2ButtonStyle::opacity(bool pressed, bool enabled)
{
    return (pressed ? Theme::Opacity::pressed : 1.0) * (enabled ? 1.0 : Theme::Opacity::disabled);
}

QColor GW2ButtonStyle::background(bool pressed)
{
    return pressed ? Theme::white : Theme::accent;
}

QColor GW2ButtonStyle::foreground()
{
    return Theme::black;
}

QSize GW2ButtonStyle::sizeFor(const QSize &labelSize)
{
    return labelSize.grownBy(Theme::Metrics::controlPadding);
}

void GW2ButtonStyle::paintFace(QPainter &painter, const QRect &rect, bool pressed, bool enabled)
{
    // The face is one layer, so its opacity applies to it as a whole.
    painter.setOpacity(opacity(pressed, enabled));
    const QString name = pressed ? QStringLiteral("button.pressed") : QStringLiteral("button");
    Decorations::paintCached(painter, rect, name, [pressed](QPainter &layer, const QRectF &area) {
        layer.fillRect(area, background(pressed));
        layer.fillRect(area, Theme::withOpacity(Theme::black, Theme::Opacity::shade));
        Decorations::paintInnerShadow(layer, area.toRect(), Decorations::InnerShadow{Theme::Metrics::buttonShadow});
    });
}

GW2Button::GW2Button(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setFont(Theme::Fonts::button());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

GW2Button *GW2Button::withImage(const QString &assetName, const QSize &size, QWidget *parent)
{
    auto *button = new GW2Button({}, parent);
    QIcon icon;
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(Assets::pixmap(assetName, size, ratio));
    button->setIcon(icon);
    button->setIconSize(size);
    return button;
}

QSize GW2Button::sizeHint() const
{
    if (!icon().isNull())
        return GW2ButtonStyle::sizeFor(iconSize());
    const QFontMetrics metrics(font());
    return GW2ButtonStyle::sizeFor(QSize(metrics.horizontalAdvance(text()), metrics.height()));
}

void GW2Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool pressed = isDown();
    GW2ButtonStyle::paintFace(painter, rect(), pressed, isEnabled());
    const QRect label = rect().marginsRemoved(Theme::Metrics::controlPadding);
    if (!icon().isNull()) {
        icon().paint(&painter, label, Qt::AlignCenter);
        return;
    }
    painter.setPen(GW2ButtonStyle::foreground());
    painter.drawText(label, Qt::AlignCenter, text());
}

void GW2Button::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}
