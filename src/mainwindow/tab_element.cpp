#include "mainwindow/tab_element.h"

#include "mainwindow/main_window_metrics.h"
#include "mainwindow/notification_badge.h"
#include "mainwindow/tabs.h"
#include "ui/assets.h"
#include "ui/decorations.h"
#include "ui/theme.h"

#include <QPainter>

TabElement::TabElement(const QString &image, const QString &text, int position, Tabs &tabs, QWidget *parent)
    : QAbstractButton(parent), m_image(image), m_position(position), m_tabs(tabs)
{
    setToolTip(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this, text] { m_tabs.select(m_position, text); });
    connect(&m_tabs, &Tabs::changed, this, qOverload<>(&QWidget::update));
}

void TabElement::setBadge(NotificationBadge *badge)
{
    m_badge = badge;
    badge->setParent(this);
    badge->show();
    resizeEvent(nullptr);
}

QSize TabElement::sizeHint() const
{
    using namespace MainWindowMetrics;
    return {tabColumnWidth, tabIcon + 2 * tabIconVerticalPadding};
}

bool TabElement::isSelected() const
{
    return m_tabs.selected() == m_position;
}

void TabElement::paintEvent(QPaintEvent *)
{
    using namespace MainWindowMetrics;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (isSelected()) {
        // The page's own background runs into the tab, so the two read as one piece.
        painter.drawPixmap(rect(), Assets::pixmap(QStringLiteral("content.bg"), size(), ratio).transformed(QTransform::fromScale(-1, 1)));
        const QRectF underline((width() - selectedLineWidth) / 2.0, height() - selectedLineHeight,
                               selectedLineWidth, selectedLineHeight);
        static const GradientRecipe line = GradientRecipe::fading(
            Theme::withOpacity(Theme::white, MainWindowMetrics::selectedLineOpacity), {0, 0.5}, {1, 0.5});
        Decorations::paintGradient(painter, underline, line);
    } else if (underMouse()) {
        painter.fillRect(rect(), Theme::withOpacity(Theme::accent, Theme::Opacity::hover));
    }
    const QRect icon((width() - tabIcon) / 2, tabIconVerticalPadding, tabIcon, tabIcon);
    painter.drawPixmap(icon, Assets::pixmap(m_image, icon.size(), ratio));
}

void TabElement::resizeEvent(QResizeEvent *)
{
    if (!m_badge)
        return;
    const QSize badge = m_badge->sizeHint();
    const int trailing = (width() + MainWindowMetrics::tabIcon) / 2;
    m_badge->setGeometry(trailing - badge.width() + 4, height() - badge.height(), badge.width(), badge.height());
}
