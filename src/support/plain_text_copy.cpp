#include "support/plain_text_copy.h"

#include <QClipboard>
#include <QGuiApplication>

void copyPlainText(const QString &text)
{
    // The clipboard, not the selection: that is what the game pastes from.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
