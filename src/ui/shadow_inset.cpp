#include "ui/shadow_inset.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

ShadowInset::ShadowInset(QWidget *content, qreal shadowWidth, QWidget *parent)
    : QWidget(parent), m_content(content), m_shadowWidth(shadowWidth)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    new InnerShadowOverlay(Decorations::InnerShadow{shadowWidth}, this);
}

void ShadowInset::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::withOpacity(Theme::black, Theme::Opacity::shade));
}

InnerShadowOverlay::InnerShadowOverlay(const Decorations::InnerShadow &shadow, QWidget *host)
    : QWidget(host), m_shadow(shadow)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
    raise();
    host->installEventFilter(this);
}

bool InnerShadowOverlay::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (event->type() == QEvent::ChildAdded)
        raise(); // stay above children added later
    return false;
}

void InnerShadowOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Decorations::paintInnerShadow(painter, rect(), m_shadow);
}
