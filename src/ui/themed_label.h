#pragma once

#include "ui/theme.h"

#include <QLabel>

// A text in the theme's colours; it keeps its colour inside buttons, too.
QLabel *themedLabel(const QString &text, const QFont &font = Theme::Fonts::body(), const QColor &color = Theme::text);
// Gives `widget` and the texts inside it `color`.
void setTextColor(QWidget &widget, const QColor &color);
