// What one key costs in a translator as its text grows: a key typed (and taken back) at
// 10 characters is the baseline; the same at 3,000 characters, at the start of 3,000
// (every row after the caret changes) and at the end of a full field (32,767) are measured
// in the same run, the sizes interleaved key by key. Each key includes the repaint it
// causes. A frame at 60 Hz is 16.7 ms.

#include "support/sample_text.h"
#include "translators/script_fonts.h"
#include "translators/script_translator_view.h"
#include "ui/gw2_text_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int keys = 400;
const QSize pageSize{860, 520};

struct Subject {
    QString name;
    int length;
    int caret;
    bool fieldOnly = false;
    std::unique_ptr<QWidget> page;
    GW2TextField *field = nullptr;
    std::vector<double> milliseconds;
};

// One key typed at the subject's caret, or the Backspace that takes it back, with its repaint.
double oneKey(Subject &subject, int index)
{
    GW2TextField *field = subject.field;
    const bool typing = index % 2 == 0;
    QElapsedTimer timer;
    timer.start();
    if (typing)
        QTest::keyClick(field, Qt::Key_X);
    else
        QTest::keyClick(field, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerScriptFonts();

    std::vector<Subject> subjects;
    subjects.push_back({QStringLiteral("10 characters, at the end (baseline)"), 10, 10});
    subjects.push_back({QStringLiteral("3,000 characters, at the end"), 3000, 3000});
    subjects.push_back({QStringLiteral("3,000 characters, at the start"), 3000, 0});
    subjects.push_back({QStringLiteral("32,766 characters, at the end"), 32766, 32766});
    subjects.push_back({QStringLiteral("32,766 characters, the field alone"), 32766, 32766, true});
    for (Subject &subject : subjects) {
        if (subject.fieldOnly) {
            subject.field = new GW2TextField(QStringLiteral("Custom text"));
            subject.page.reset(subject.field);
        } else {
            auto *view = new ScriptTranslatorView(translatorScripts().first());
            subject.page.reset(view);
            subject.field = view->field();
        }
        subject.page->resize(pageSize);
        subject.page->show();
        subject.field->setText(sampleText(subject.length));
        subject.field->setCursorPosition(subject.caret);
        subject.field->setFocus();
        QCoreApplication::processEvents();
    }
    for (int index = 0; index < keys; ++index)
        for (Subject &subject : subjects)
            subject.milliseconds.push_back(oneKey(subject, index));

    const double baseline = median(subjects.front().milliseconds);
    std::printf("translator, one key and its repaint (median of %d keys each, interleaved)\n", keys);
    for (const Subject &subject : subjects) {
        const double typical = median(subject.milliseconds);
        const double worst = *std::max_element(subject.milliseconds.begin(), subject.milliseconds.end());
        std::printf("  %-40s %7.3f ms   ratio %6.2f   slowest %7.3f ms\n", qPrintable(subject.name), typical,
                    typical / baseline, worst);
    }
    return 0;
}
