#include "ui/scroll_bar_arithmetic.h"

#include <QTest>

class ScrollBarArithmeticTest : public QObject {
    Q_OBJECT

private slots:
    void thumbFollowsTheOffset_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("viewportHeight");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("thumbHeight");
        QTest::addColumn<double>("thumbTop");

        // The thumb area is 376 points: a 400-point bar less its two 12-point caps.
        QTest::newRow("at rest") << 0.0 << 1000.0 << 400.0 << true << 141.376 << 0.0;
        QTest::newRow("scrolled by 300") << 300.0 << 1000.0 << 400.0 << true << 141.376 << 117.312;
        QTest::newRow("at the end") << 600.0 << 1000.0 << 400.0 << true << 141.376 << 234.624;
        QTest::newRow("past the end") << 650.0 << 1000.0 << 400.0 << true << 141.376 << 234.624;
        QTest::newRow("pulled past the start") << -40.0 << 1000.0 << 400.0 << true << 141.376 << 0.0;
        const double tallerByOne = 376.0 * 376.0 / 401.0;
        QTest::newRow("one point taller, at rest") << 0.0 << 401.0 << 400.0 << true << tallerByOne << 0.0;
        QTest::newRow("one point taller, half a point") << 0.5 << 401.0 << 400.0 << true << tallerByOne
                                                         << (376.0 - tallerByOne) / 2;
        QTest::newRow("one point taller, at the end") << 1.0 << 401.0 << 400.0 << true << tallerByOne
                                                       << 376.0 - tallerByOne;
        QTest::newRow("exactly fits") << 0.0 << 400.0 << 400.0 << false << 0.0 << 0.0;
        QTest::newRow("shorter") << 0.0 << 120.0 << 400.0 << false << 0.0 << 0.0;
        QTest::newRow("not measured yet") << 0.0 << 0.0 << 0.0 << false << 0.0 << 0.0;
    }

    void thumbFollowsTheOffset()
    {
        QFETCH(double, offset);
        QFETCH(double, contentHeight);
        QFETCH(double, viewportHeight);
        QFETCH(bool, visible);
        QFETCH(double, thumbHeight);
        QFETCH(double, thumbTop);

        const ScrollBarGeometry bar = scrollBarGeometry({offset, contentHeight, viewportHeight, 376});
        QCOMPARE(bar.visible, visible);
        QCOMPARE(bar.maxOffset, contentHeight - viewportHeight);
        QVERIFY2(qAbs(bar.thumbHeight - thumbHeight) < 1e-9, qPrintable(QString::number(bar.thumbHeight)));
        QVERIFY2(qAbs(bar.thumbTop - thumbTop) < 1e-9, qPrintable(QString::number(bar.thumbTop)));
    }
};

QTEST_APPLESS_MAIN(ScrollBarArithmeticTest)
#include "tst_scroll_bar_arithmetic.moc"
