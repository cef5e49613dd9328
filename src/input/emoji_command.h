#pragma once

#include <QList>
#include <QString>

#include <functional>

// One emote of the chat-command strip: the emoji on its button and the command it types.
struct EmojiCommand {
    QString id;
    QString command;
    QString description;
};

// The strip's 28 commands, in table order.
const QList<EmojiCommand> &emojiCommandTable();

// "emoji.<id>.time": when the command was last used, in seconds since 1970.
QString emojiLastUseKey(const EmojiCommand &command);

// Most recently used first; commands never used (time 0) keep table order after them.
QList<EmojiCommand> orderedByLastUse(const QList<EmojiCommand> &commands,
                                     const std::function<double(const EmojiCommand &)> &lastUse);
