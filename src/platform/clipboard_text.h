#pragma once

#include <QString>

// The clipboard's text as its owner gives it now, for a paste that a hotkey asked for.
QString clipboardTextNow();
