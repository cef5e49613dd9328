#include "ui/spring.h"

#include <QSignalSpy>
#include <QTest>

class TestSpring : public QObject {
    Q_OBJECT

private slots:
    // The spring of response 0.55 s and damping 0.825: a third of the way after a tenth of a
    // second, about 1 % over at its peak near 0.49 s, settled at the end.
    void theCurveIsThatSpring_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("released") << 0.0 << 0.0 << 0.0;
        QTest::newRow("early") << 0.1 << 0.3 << 0.4;
        QTest::newRow("peak") << 0.4866 << 1.009 << 1.0115;
        QTest::newRow("response") << 0.55 << 1.0 << 1.0102;
        QTest::newRow("end") << 0.8 << 1.0 << 1.0;
    }

    void theCurveIsThatSpring()
    {
        QFETCH(double, seconds);
        QFETCH(double, low);
        QFETCH(double, high);
        const qreal position = Spring::curve().valueForProgress(seconds * 1000 / Spring::durationMs);
        QVERIFY2(position >= low - 1e-9 && position <= high + 1e-9, qPrintable(QString::number(position)));
    }

    void aLengthRidesTheSpringToItsTarget()
    {
        SpringLength length;
        QSignalSpy frames(&length, &SpringLength::valueChanged);
        length.setTarget(120);
        QCOMPARE(length.value(), 0.0);
        QTRY_VERIFY(length.value() > 10);
        QVERIFY(length.value() < 120); // on its way, not there at once
        QTRY_COMPARE_WITH_TIMEOUT(length.value(), 120.0, 2000);
        QVERIFY(frames.size() > 3);
        // A new target starts from where the length is.
        length.setTarget(0);
        QTRY_VERIFY(length.value() < 120 && length.value() > 0);
    }
};

QTEST_GUILESS_MAIN(TestSpring)
#include "tst_spring.moc"
