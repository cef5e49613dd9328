// Typing pace as the X server sees it: the gaps between the key events of a 200-character
// text, read from the server timestamps of XInput2 raw events on a second connection,
// against the 8 ms the typing waits after every event and against a bare XTest loop with
// the same pause measured in the same run. Then a 200-character mixed text on the German
// layout (chat links, capitals, umlauts, dead-key and level-3 characters, one that only a
// spare key types) typed into a text field of this process, by typeText and by xdotool:
// characters per second and characters lost, each; and what a level-3 character costs
// against a plain one. Run inside scripts/lib/headless-session.
#include "input/clipboard_manager.h"
#include "platform/focus_handback.h"
#include "platform/x11_connection.h"
#include "platform/xkb_layout_probe.h"
#include "platform/xtest_key_injector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <xcb/xinput.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct GameAlwaysInFront : FocusHandback {
    void handBack(FocusTarget, Ready ready) override { ready(true); }
};

// Counts what is sent, so the watcher knows how many events to wait for.
struct CountingInjector : KeyInjector {
    explicit CountingInjector(KeyInjector &target) : target(target) {}
    RunConditions beginRun() override { return target.beginRun(); }
    void endRun() override { target.endRun(); }
    std::optional<Chord> spareKeyFor(const QString &character) override { return target.spareKeyFor(character); }
    std::optional<Chord> composeKey() override { return target.composeKey(); }
    void post(const KeyStroke &stroke, KeyDirection direction) override
    {
        target.post(stroke, direction);
        ++events;
    }
    void pause(std::chrono::microseconds duration) override { target.pause(duration); }
    KeyInjector &target;
    int events = 0;
};

// Server times (ms) of the next `count` raw key events, read on a connection of its own.
class RawKeyWatch {
public:
    RawKeyWatch()
    {
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t mask;
        } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
        xcb_input_xi_query_version_reply(m_connection.get(), xcb_input_xi_query_version(m_connection.get(), 2, 2), nullptr);
        xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(m_connection.get(), m_connection.root(), 1, &selection.head);
        std::free(xcb_request_check(m_connection.get(), cookie));
    }

    std::vector<std::uint32_t> times(int count)
    {
        std::vector<std::uint32_t> times;
        while (int(times.size()) < count) {
            xcb_generic_event_t *event = xcb_wait_for_event(m_connection.get());
            if (!event)
                break;
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC)
                times.push_back(reinterpret_cast<xcb_input_raw_key_press_event_t *>(event)->time);
            std::free(event);
        }
        return times;
    }

private:
    X11Connection m_connection;
};

struct Gaps {
    double median;
    double worst;
    int count;
};

Gaps gapsOf(const std::vector<std::uint32_t> &times)
{
    std::vector<double> gaps;
    for (std::size_t index = 1; index < times.size(); ++index)
        gaps.push_back(double(times[index] - times[index - 1]));
    std::sort(gaps.begin(), gaps.end());
    if (gaps.empty())
        return {0, 0, 0};
    return {gaps[gaps.size() / 2], gaps.back(), int(gaps.size())};
}

template <typename Typing>
Gaps measure(int events, Typing typing)
{
    RawKeyWatch watch;
    auto times = std::async(std::launch::async, [&] { return watch.times(events); });
    typing();
    if (times.wait_for(5s) != std::future_status::ready) {
        std::puts("the X server did not report every event");
        std::exit(1);
    }
    return gapsOf(times.get());
}

// Characters of `expected` missing from `received`: its length less their longest common
// subsequence.
qsizetype lostCharacters(const QString &expected, const QString &received)
{
    std::vector<qsizetype> row(received.size() + 1, 0);
    for (const QChar character : expected) {
        qsizetype diagonal = 0;
        for (qsizetype index = 1; index <= received.size(); ++index) {
            const qsizetype above = row[index];
            row[index] = character == received[index - 1] ? diagonal + 1 : std::max(row[index], row[index - 1]);
            diagonal = above;
        }
    }
    return expected.size() - row.back();
}

struct Delivery {
    double charactersPerSecond;
    qsizetype lost;
};

// Types into the empty field, which holds the focus, and waits until the text is complete
// or has not changed for two seconds.
template <typename Typing>
Delivery deliver(QPlainTextEdit &field, const QString &text, Typing typing)
{
    field.clear();
    QElapsedTimer elapsed;
    elapsed.start();
    typing();
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    QString received;
    for (QElapsedTimer quiet; received != text && (!quiet.isValid() || quiet.elapsed() < 2000);) {
        QTest::qWait(50);
        if (field.toPlainText() != received || !quiet.isValid()) {
            received = field.toPlainText();
            quiet.start();
        }
    }
    return {double(text.size()) / seconds, lostCharacters(text, received)};
}

// Milliseconds that typing `count` times the character takes.
double millisecondsFor(ClipboardManager &clipboardManager, const QString &character, int count)
{
    QElapsedTimer elapsed;
    elapsed.start();
    clipboardManager.typeText(character.repeated(count));
    return elapsed.nsecsElapsed() / 1e6 / count;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const X11Connection connection;
    const auto layout = XkbLayoutProbe::fromDisplay(connection);
    XTestKeyInjector xtest;
    if (!layout || !xtest.isAvailable()) {
        std::puts("needs an X server with XTEST: run inside scripts/lib/headless-session");
        return 1;
    }
    GameAlwaysInFront focus;
    CountingInjector counting(xtest);
    ClipboardManager clipboardManager(*layout, counting, focus);

    QString text;
    while (text.size() < 200)
        text += QStringLiteral("[&BDQEAAA=] /dance @ Hello World 0123456789 ");
    text.truncate(200);
    // Count the events once without a watcher, then measure the same run.
    clipboardManager.typeText(text);
    const int events = counting.events;

    const Gaps typed = measure(events, [&] { clipboardManager.typeText(text); });
    const Gaps bare = measure(events, [&] {
        for (int index = 0; index < events; ++index) {
            xtest.post({0, 0}, index % 2 == 0 ? KeyDirection::down : KeyDirection::up);
            xtest.pause(8000us);
        }
    });

    constexpr double target = 8.0;
    std::printf("typing 200 characters: %d key events, gaps at the X server (ms resolution)\n", events);
    std::printf("  typeText:        median %.1f ms, worst %.1f ms\n", typed.median, typed.worst);
    std::printf("  bare XTest loop: median %.1f ms, worst %.1f ms (baseline)\n", bare.median, bare.worst);
    std::printf("  ratio median / 8 ms target: %.2f; worst / 8 ms target: %.2f\n", typed.median / target,
                typed.worst / target);
    std::printf("  ratio median / baseline median: %.2f; worst / baseline worst: %.2f\n", typed.median / bare.median,
                typed.worst / bare.worst);

    // The mixed text on de, into a field of this process that holds the focus.
    if (QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}) != 0) {
        std::puts("setxkbmap de failed");
        return 1;
    }
    const auto german = XkbLayoutProbe::fromDisplay(connection);
    ClipboardManager germanTyping(*german, xtest, focus);
    QPlainTextEdit field;
    field.show();
    field.activateWindow();
    if (!QTest::qWaitForWindowActive(&field)) {
        std::puts("the text field did not take the focus");
        return 1;
    }
    QString mixed;
    while (mixed.size() < 200)
        mixed += u"[&BDAEAAA=] Grüße, Öl & Maß! Café É ñ ^ ` ~ {€} /wave @ 2024 "_qs;
    mixed.truncate(200);
    // Typed from the event loop, so the field (in this process) reads each key as it comes,
    // as a game in its own process does.
    const Delivery ours = deliver(field, mixed, [&] {
        bool done = false;
        germanTyping.typeLogin(mixed, [&done](const QString &) { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    const Delivery xdotool = deliver(field, mixed, [&] {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), mixed});
    });
    std::printf("200 mixed characters on de, into a text field\n");
    std::printf("  typeText: %.1f characters/s, %lld lost\n", ours.charactersPerSecond, qlonglong(ours.lost));
    std::printf("  xdotool type (baseline): %.1f characters/s, %lld lost\n", xdotool.charactersPerSecond,
                qlonglong(xdotool.lost));
    std::printf("  ratio characters/s typeText / xdotool: %.2f\n",
                ours.charactersPerSecond / xdotool.charactersPerSecond);
    const double plain = millisecondsFor(germanTyping, QStringLiteral("a"), 20);
    const double levelThree = millisecondsFor(germanTyping, QStringLiteral("@"), 20);
    std::printf("  per character: plain %.1f ms, level 3 %.1f ms (ratio %.2f)\n", plain, levelThree,
                levelThree / plain);
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    return 0;
}
