#include "ui/run.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void neverRunsDuringTheEvaluation()
    {
        int runs = 0;
        Run run([&runs] { ++runs; });
        run.evaluate();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
    }

    void runsOncePerEvaluation()
    {
        int runs = 0;
        Run run([&runs] { ++runs; });
        run.evaluate();
        run.evaluate();
        run.evaluate();
        QTRY_COMPARE(runs, 1);
        QTest::qWait(20);
        QCOMPARE(runs, 1);
        run.evaluate();
        QTRY_COMPARE(runs, 2);
    }

    void aLayoutPassOfTheWatchedWidgetIsAnEvaluation()
    {
        QWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSize measured;
        new Run(&widget, [&] { measured = widget.size(); });
        QTest::qWait(20);
        widget.resize(321, 123);
        QCOMPARE(measured, QSize()); // not from inside the resize
        QTRY_COMPARE(measured, QSize(321, 123));
    }

    void aRunGoneBeforeItsTurnRunsNothing()
    {
        int runs = 0;
        auto *run = new Run([&runs] { ++runs; });
        run->evaluate();
        delete run;
        QTest::qWait(20);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(RunTest)
#include "tst_run.moc"
