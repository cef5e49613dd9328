#pragma once

#include <QString>

// Replaces whatever the clipboard held with `text` alone, as plain text.
void copyPlainText(const QString &text);
