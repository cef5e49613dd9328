#include "ui/collapse.h"
#include "ui/scroll_position_bar.h"
#include "ui/shadow_inset.h"
#include "ui/vertical_scroller.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
QWidget *block(int height)
{
    auto *widget = new QWidget;
    widget->setFixedHeight(height);
    return widget;
}
} // namespace

class ContainersTest : public QObject {
    Q_OBJECT

private slots:
    void collapseShowsItsContentAfterOnePress()
    {
        auto *content = new QLabel(QStringLiteral("A key reads your account's progress."));
        Collapse collapse(QStringLiteral("What is an API key?"), content);
        collapse.show();
        QVERIFY(QTest::qWaitForWindowExposed(&collapse));

        QVERIFY(!collapse.isExpanded());
        QVERIFY(!content->isVisible());
        QCOMPARE(collapse.sizeHint().height(), collapse.header()->sizeHint().height());

        QTest::mouseClick(collapse.header(), Qt::LeftButton);
        QVERIFY(collapse.isExpanded());
        QVERIFY(content->isVisible());
        QVERIFY(collapse.sizeHint().height() > collapse.header()->sizeHint().height() + content->sizeHint().height());

        QTest::mouseClick(collapse.header(), Qt::LeftButton);
        QVERIFY(!content->isVisible());
    }

    void shadowInsetShadesOverItsContent()
    {
        auto *content = new QWidget;
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Qt::white);
        content->setPalette(palette);
        ShadowInset inset(content, 3);
        inset.resize(80, 40);
        inset.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inset));

        const QImage picture = inset.grab().toImage();
        QCOMPARE(picture.pixelColor(40, 20), QColor(Qt::white));
        for (const QPoint edge : {QPoint(0, 20), QPoint(79, 20), QPoint(40, 0), QPoint(40, 39)})
            QVERIFY2(picture.pixelColor(edge).lightness() < 120, qPrintable(picture.pixelColor(edge).name()));
    }

    void scrollerShowsItsBarOnlyWhileTheContentIsTaller()
    {
        auto *content = block(1000);
        VerticalScroller scroller(content);
        scroller.resize(300, 400);
        scroller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroller));

        QTRY_VERIFY(scroller.positionBar()->isVisible());
        const ScrollMeasurement rest = scroller.measurement();
        QCOMPARE(rest.contentHeight, 1000.0);
        QCOMPARE(rest.viewportHeight, 400.0);
        QCOMPARE(rest.thumbAreaHeight, 376.0);
        QCOMPARE(scroller.positionBar()->thumb().thumbTop, 0.0);

        scroller.scrollArea()->verticalScrollBar()->setValue(300);
        QTRY_VERIFY(qAbs(scroller.positionBar()->thumb().thumbTop - 117.312) < 1e-9);

        content->setFixedHeight(200);
        QTRY_VERIFY(!scroller.positionBar()->isVisible());
        content->setFixedHeight(401);
        QTRY_VERIFY(scroller.positionBar()->isVisible());
    }
};

QTEST_MAIN(ContainersTest)
#include "tst_containers.moc"
