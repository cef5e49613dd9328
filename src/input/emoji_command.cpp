#include "input/emoji_command.h"

#include <algorithm>

const QList<EmojiCommand> &emojiCommandTable()
{
    static const QList<EmojiCommand> table{
        {QStringLiteral("🙇"), QStringLiteral("/bow @"), QStringLiteral("bow")},
        {QStringLiteral("🥳"), QStringLiteral("/cheer @"), QStringLiteral("cheer")},
        {QStringLiteral("😨"), QStringLiteral("/cower @"), QStringLiteral("cower")},
        {QStringLiteral("🙅"), QStringLiteral("/crossarms"), QStringLiteral("cross your arms")},
        {QStringLiteral("😭"), QStringLiteral("/cry"), QStringLiteral("cry")},
        {QStringLiteral("💃"), QStringLiteral("/dance"), QStringLiteral("dance")},
        {QStringLiteral("👯"), QStringLiteral("/dance *"), QStringLiteral("start dancing at next sync time (max 5s)")},
        {QStringLiteral("🤦"), QStringLiteral("/upset"), QStringLiteral("be upset")},
        {QStringLiteral("🧎"), QStringLiteral("/kneel"), QStringLiteral("kneel")},
        {QStringLiteral("🤣"), QStringLiteral("/laugh @"), QStringLiteral("laugh")},
        {QStringLiteral("👎"), QStringLiteral("/no @"), QStringLiteral("disagree")},
        {QStringLiteral("☠️"), QStringLiteral("/playdead"), QStringLiteral("fake dying")},
        {QStringLiteral("☝️"), QStringLiteral("/point @"), QStringLiteral("point")},
        {QStringLiteral("🤔"), QStringLiteral("/ponder"), QStringLiteral("ponder")},
        {QStringLiteral("🤘"), QStringLiteral("/rockout"), QStringLiteral("rock out!")},
        {QStringLiteral("😢"), QStringLiteral("/sad"), QStringLiteral("be sad")},
        {QStringLiteral("🖖"), QStringLiteral("/salute @"), QStringLiteral("salute")},
        {QStringLiteral("🥶"), QStringLiteral("/shiver"), QStringLiteral("shiver")},
        {QStringLiteral("🤷"), QStringLiteral("/shrug @"), QStringLiteral("shrug")},
        {QStringLiteral("🪑"), QStringLiteral("/sit"), QStringLiteral("sit")},
        {QStringLiteral("😴"), QStringLiteral("/sleep"), QStringLiteral("sleep")},
        {QStringLiteral("🥱"), QStringLiteral("/stretch"), QStringLiteral("stretch")},
        {QStringLiteral("😲"), QStringLiteral("/surprised @"), QStringLiteral("be surprised")},
        {QStringLiteral("🗣"), QStringLiteral("/talk @"), QStringLiteral("talk")},
        {QStringLiteral("🙏"), QStringLiteral("/ty @"), QStringLiteral("be thankful")},
        {QStringLiteral("🤬"), QStringLiteral("/threaten @"), QStringLiteral("threaten")},
        {QStringLiteral("👋"), QStringLiteral("/wave @"), QStringLiteral("wave")},
        {QStringLiteral("👍"), QStringLiteral("/yes @"), QStringLiteral("agree")},
    };
    return table;
}

QString emojiLastUseKey(const EmojiCommand &command)
{
    return QStringLiteral("emoji.") + command.id + QStringLiteral(".time");
}

QList<EmojiCommand> orderedByLastUse(const QList<EmojiCommand> &commands,
                                     const std::function<double(const EmojiCommand &)> &lastUse)
{
    QList<QPair<double, EmojiCommand>> timed;
    timed.reserve(commands.size());
    for (const EmojiCommand &command : commands)
        timed.append({lastUse(command), command});
    std::stable_sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<EmojiCommand> ordered;
    ordered.reserve(timed.size());
    for (const auto &[time, command] : timed)
        ordered.append(command);
    return ordered;
}
