#include "mainwindow/main_window.h"
#include "platform/x11_properties.h"
#include "ui/seamless_window.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Filled : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// What the screen shows in the middle of the window.
QColor shownAtTheCentre(const QWidget &window)
{
    const QPoint centre = window.geometry().center();
    return QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

// The main window as the overlay styles it, on a real X server with a window manager.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<MainWindow>();
        SeamlessWindow::styleAsOverlay(*m_window, false);
        (new QVBoxLayout(m_window.get()))->addWidget(new Filled);
        m_window->setGeometry(100, 100, 300, 200);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE(shownAtTheCentre(*m_window), QColor(Qt::red));
    }

    void cleanup() { m_window.reset(); }

    void closedItTradesItsSurfaceForAnUnmappedWindowWithTheSameHints()
    {
        const WId shownWindow = m_window->winId();
        QVERIFY(!m_window->backingStore()->size().isEmpty());
        m_window->hide();
        m_window->releaseSurface();

        QVERIFY(m_window->internalWinId() != 0);
        QVERIFY(m_window->internalWinId() != shownWindow);
        QVERIFY(m_window->backingStore()->size().isEmpty());
        const quint32 desktop = internAtom(connection(), "_NET_WM_DESKTOP");
        QCOMPARE(cardinalProperty(connection(), quint32(m_window->internalWinId()), desktop), 0xFFFFFFFFu);

        // Shown again, it paints a new surface with its content, where it was.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE(shownAtTheCentre(*m_window), QColor(Qt::red));
        QCOMPARE(m_window->geometry(), QRect(100, 100, 300, 200));
    }

    void whileShownItKeepsItsSurface()
    {
        const WId shownWindow = m_window->winId();
        m_window->releaseSurface();
        QCOMPARE(m_window->internalWinId(), shownWindow);
        QVERIFY(!m_window->backingStore()->size().isEmpty());
        QVERIFY(m_window->isVisible());
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
