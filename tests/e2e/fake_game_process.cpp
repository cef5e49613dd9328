#include "e2e/fake_game_process.h"

#include "e2e/x_windows.h"
#include "e2e/xdotool.h"

#include <QDeadlineTimer>
#include <QKeySequence>
#include <QTest>

#include <algorithm>

namespace {

constexpr int startPatienceMilliseconds = 10000;

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

bool isPrintable(const QString &text)
{
    const auto printable = [](QChar character) { return character.isPrint(); };
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), printable);
}

} // namespace

FakeGameProcess::FakeGameProcess()
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &FakeGameProcess::readLines);
}

FakeGameProcess::~FakeGameProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool FakeGameProcess::start()
{
    m_process.start(QStringLiteral(FAKE_GAME), {});
    if (!m_process.waitForStarted())
        return false;
    const QDeadlineTimer deadline(startPatienceMilliseconds);
    while (m_window == 0 && m_process.waitForReadyRead(int(deadline.remainingTime())))
        readLines();
    // The id comes as the window is shown; the window manager maps it a moment later.
    const XWindows display;
    while (m_window != 0 && !display.state(m_window).viewable && !deadline.hasExpired())
        QTest::qWait(10);
    return m_window != 0 && display.state(m_window).viewable;
}

bool FakeGameProcess::activate() const
{
    return Xdotool::activate(m_window);
}

void FakeGameProcess::readLines()
{
    while (m_process.canReadLine()) {
        // "window <id>" once, then "key <Qt key> <hex of the text> <Qt modifiers>" per press,
        // "down <key code>" and "up <key code>" as keys go down and up.
        const QByteArray line = m_process.readLine();
        m_events += QString::fromUtf8(line);
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.value(0) == "window")
            m_window = fields.value(1).toUInt();
        else if (fields.value(0) == "key" && fields.size() == 4)
            record(fields[1].toInt(), QString::fromUtf8(QByteArray::fromHex(fields[2])),
                   Qt::KeyboardModifiers::fromInt(fields[3].toInt()));
        else if (fields.value(0) == "down")
            m_keysDown.insert(fields.value(1).toUInt());
        else if (fields.value(0) == "up")
            m_keysDown.remove(fields.value(1).toUInt());
    }
}

void FakeGameProcess::record(int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers chordModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (isModifierKey(key))
        return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_transcript += u'⏎';
    else if (key == Qt::Key_Tab)
        m_transcript += u'⇥';
    else if (isPrintable(text) && !(modifiers & chordModifiers))
        m_transcript += text;
    else
        m_transcript += u'<' + QKeySequence(QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key))).toString()
                      + u'>';
}
