#include "e2e/xdotool.h"

#include <QProcess>

namespace {

constexpr int dragSteps = 8;

bool run(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished() && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList moveTo(QPoint position)
{
    return {QStringLiteral("mousemove"), QString::number(position.x()), QString::number(position.y())};
}

} // namespace

namespace Xdotool {

bool pressCombination(const QStringList &keys)
{
    QStringList arguments;
    for (const QString &key : keys)
        arguments << QStringLiteral("keydown") << key;
    // The modifiers first and the main key last: the application answers the main key's
    // release with keys of its own from the same XTEST device as xdotool's, and a modifier let
    // go of after that would let go of the application's.
    arguments << QStringLiteral("keyup") << QStringLiteral("--delay") << QStringLiteral("0") << keys;
    return run(arguments);
}

bool tap(const QStringList &keys)
{
    return run(QStringList{QStringLiteral("key")} + keys);
}

bool click(QPoint position, int button, const QString &heldKey)
{
    // A moment over the target first, as a hand takes: the window under it has seen the pointer arrive.
    QStringList arguments = moveTo(position) + QStringList{QStringLiteral("sleep"), QStringLiteral("0.15")};
    if (!heldKey.isEmpty())
        arguments << QStringLiteral("keydown") << heldKey;
    arguments << QStringLiteral("click") << QString::number(button);
    if (!heldKey.isEmpty())
        arguments << QStringLiteral("keyup") << heldKey;
    return run(arguments);
}

bool drag(QPoint from, QPoint to)
{
    QStringList arguments = moveTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= dragSteps; ++step) {
        arguments << QStringLiteral("sleep") << QStringLiteral("0.03");
        arguments << moveTo(from + (to - from) * step / dragSteps);
    }
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    return run(arguments);
}

bool activate(quint32 window)
{
    return run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

} // namespace Xdotool
