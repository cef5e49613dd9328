#include "ui/seamless_window.h"

#include "ui/theme.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

SeamlessWindow::SeamlessWindow(QWidget *content, bool preventsActivation, bool show, const QRectF &frame,
                               bool compositing)
    : m_opaque(!compositing)
{
    styleAsOverlay(*this, preventsActivation);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    const QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(screenGeometry(frame, screen ? screen->geometry().height() : 0));
    if (show)
        this->show();
}

void SeamlessWindow::setVacant(bool vacant)
{
    m_vacant = vacant;
    map();
}

void SeamlessWindow::setVisible(bool visible)
{
    m_wanted = visible;
    map();
}

void SeamlessWindow::map()
{
    const bool mapped = m_wanted && !(m_opaque && m_vacant);
    // The window exists even while unmapped, where it would be, so the window manager and
    // tools find it; a native window that was never shown does not follow the widget's geometry.
    if (m_wanted && !mapped && isWindow()) {
        winId();
        windowHandle()->setGeometry(geometry());
    }
    QWidget::setVisible(mapped);
}

QRect SeamlessWindow::screenGeometry(const QRectF &frame, int screenHeight)
{
    return QRectF(frame.x(), screenHeight - frame.y() - frame.height(), frame.width(), frame.height()).toRect();
}

void SeamlessWindow::styleAsOverlay(QWidget &window, bool preventsActivation)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Appearing over the game must not take the keyboard from it; some windows may not
    // take it even when clicked.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    if (preventsActivation)
        flags |= Qt::WindowDoesNotAcceptFocus;
    window.setWindowFlags(flags);
    window.setAttribute(Qt::WA_TranslucentBackground);
    OverlayWindowHints::placeOnAllDesktops(window);
}

void SeamlessWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_movable && event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void SeamlessWindow::paintEvent(QPaintEvent *)
{
    // Without a compositor a translucent window shows black; paint the dark backdrop instead.
    if (!m_opaque)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Theme::opaqueBackdrop);
}
