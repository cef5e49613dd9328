#include "input/hotkey_cell.h"

#include "ui/theme.h"

#include <QPainter>

namespace {
constexpr int padding = 2;
const QString unboundMark = QStringLiteral("—");
} // namespace

HotkeyCell::HotkeyCell(Qt::Alignment alignment, QWidget *parent) : QAbstractButton(parent), m_alignment(alignment)
{
    setFont(Theme::Fonts::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HotkeyCell::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()), metrics.height()).grownBy(QMargins(padding, padding, padding, padding));
}

void HotkeyCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::withOpacity(Theme::white, Theme::Opacity::cellVeil));
    const bool unbound = text().trimmed().isEmpty();
    // The dash is already in the disabled colour; a disabled combination fades.
    painter.setOpacity(isEnabled() || unbound ? 1.0 : Theme::Opacity::disabled);
    painter.setPen(unbound ? Theme::TextColors::disabled() : Theme::text);
    if (unbound)
        painter.setFont(Theme::Fonts::button()); // a heavier dash, so the mark is seen
    painter.drawText(rect().marginsRemoved(QMargins(padding, padding, padding, padding)), m_alignment | Qt::AlignVCenter,
                     unbound ? unboundMark : text());
}
