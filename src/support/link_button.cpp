#include "support/link_button.h"

#include "ui/theme.h"

#include <QDesktopServices>
#include <QPainter>

LinkButton::LinkButton(const QString &title, const QUrl &url, QWidget *parent)
    : QAbstractButton(parent), m_url(url)
{
    setText(title);
    QFont font = Theme::Fonts::body();
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setToolTip(url.toString());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { QDesktopServices::openUrl(m_url); });
}

QSize LinkButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text());
}

void LinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(isDown() ? Theme::withOpacity(Theme::accent, Theme::Opacity::pressed) : Theme::accent);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}
