#include "mainwindow/frame_parts.h"

#include "mainwindow/main_window_metrics.h"
#include "ui/assets.h"
#include "ui/decorations.h"
#include "ui/theme.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace MainWindowMetrics;

void TitleBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area(0, 0, qMin(width(), titleBarMaximumWidth), height());
    const QString image = m_hovered ? QStringLiteral("title.bg.selected") : QStringLiteral("title.bg");
    const qreal ratio = devicePixelRatioF();
    Decorations::paintCached(painter, area, QStringLiteral("main.title.") + image, [&](QPainter &layer, const QRectF &rect) {
        layer.drawPixmap(rect, Assets::pixmap(image, rect.size().toSize(), ratio), QRectF());
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        static const GradientRecipe fade{{0.6, 0.5}, {1, 0.5}, {{0, Theme::white}, {1, Theme::clear}}};
        layer.fillRect(rect, fade.over(rect));
    });
}

void TitleBackground::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void TitleBackground::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void TabColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::black);
    static const GradientRecipe divider{{0.5, 0}, {0.5, 1},
                                        {{0, Theme::clear},
                                         {0.3, Theme::withOpacity(Theme::white, Theme::Opacity::border)},
                                         {0.7, Theme::withOpacity(Theme::white, Theme::Opacity::border)},
                                         {1, Theme::clear}}};
    Decorations::paintGradient(painter, QRectF(width() - dividerWidth, 0, dividerWidth, height()), divider);
}

PageFrame::PageFrame(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, pageMargin, pageMargin + pageExtraTrailing, pageMargin + pageExtraBottom);
}

void PageFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), Assets::pixmap(QStringLiteral("content.bg"), size(), devicePixelRatioF()));
}
