// Strict record decoding of a large account-achievements answer and of the embedded schedule,
// each as a ratio to the bare JSON parse of the same bytes (the part no decoder can avoid).

#include "data/record_codec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>

namespace {

// Milliseconds per call, repeating the work for at least half a second.
double millisecondsPerCall(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    while (timer.elapsed() < 500 || calls < 3) {
        work();
        ++calls;
    }
    return double(timer.nsecsElapsed()) / 1e6 / calls;
}

// An answer shaped like the game's: every entry has the required keys, many carry the optional ones.
QByteArray accountAchievements(int entries)
{
    QJsonArray answer;
    for (int index = 0; index < entries; ++index) {
        QJsonObject entry{{"id", 100 + index}, {"current", index % 25}, {"max", 25}, {"done", index % 3 == 0}};
        if (index % 2 == 0)
            entry.insert("bits", QJsonArray{0, 1, 2, 5, 8});
        if (index % 5 == 0)
            entry.insert("repeated", index % 7);
        if (index % 4 == 0)
            entry.insert("unlocked", true);
        answer.append(entry);
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

template <typename T>
void report(const char *title, const QByteArray &body)
{
    const DecodeResult<QList<T>> check = decodeArray<T>(body);
    if (!check.ok())
        qFatal("%s does not decode: %s", title, qPrintable(check.error));

    volatile qsizetype sink = 0;
    const double parse = millisecondsPerCall([&] { sink = QJsonDocument::fromJson(body).array().size(); });
    const double decode = millisecondsPerCall([&] { sink = decodeArray<T>(body).value->size(); });
    std::printf("%s: %lld records, %lld bytes\n", title, qlonglong(check.value->size()), qlonglong(body.size()));
    std::printf("  bare JSON parse (baseline)  %9.3f ms\n", parse);
    std::printf("  strict decode               %9.3f ms   ratio %.2f\n", decode, decode / parse);
}

} // namespace

int main()
{
    QFile schedule(QStringLiteral(":/documents/events.json"));
    if (!schedule.open(QIODevice::ReadOnly))
        qFatal("the embedded schedule is missing");

    report<AchievementCompletition>("account achievements", accountAchievements(10000));
    report<EventsSection>("embedded schedule", schedule.readAll());
    return 0;
}
