#include "ui/gw2_text_field.h"

#include "ui/decorations.h"

#include <QPainter>

void GW2TextFieldStyle::apply(QLineEdit &field)
{
    field.setFrame(false);
    field.setAttribute(Qt::WA_MacShowFocusRect, false);
    field.setFont(Theme::Fonts::body());
    const QMargins padding = Theme::Metrics::controlPadding;
    field.setTextMargins(padding);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, Theme::clear);
    palette.setColor(QPalette::Text, Theme::text);
    palette.setColor(QPalette::PlaceholderText, Theme::TextColors::placeholder());
    palette.setColor(QPalette::Highlight, Theme::withOpacity(Theme::accent, 0.5));
    palette.setColor(QPalette::HighlightedText, Theme::white);
    field.setPalette(palette);
}

// The field's own veil over the shaded box it sits in: two layers.
void GW2TextFieldStyle::paintBackground(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, Theme::withOpacity(Theme::black, Theme::Opacity::shade));
    painter.fillRect(rect, Theme::withOpacity(Theme::black, Theme::Opacity::shade));
}

void GW2TextFieldStyle::paintShadow(QPainter &painter, const QRect &rect)
{
    Decorations::paintInnerShadow(painter, rect, Decorations::InnerShadow{Theme::Metrics::fieldShadow});
}

GW2TextField::GW2TextField(const QString &placeholder, QWidget *parent)
    : QLineEdit(parent)
{
    GW2TextFieldStyle::apply(*this);
    setPlaceholderText(placeholder);
    setAccessibleName(placeholder); // a field is known by what it asks for
}

void GW2TextField::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        GW2TextFieldStyle::paintBackground(painter, rect());
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    GW2TextFieldStyle::paintShadow(painter, rect());
}
