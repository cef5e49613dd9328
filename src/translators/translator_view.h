#pragma once

#include "ui/vertical_tabber.h"

// The translator page: one tab per game script, New Krytan open at start.
class TranslatorView : public VerticalTabber {
    Q_OBJECT
public:
    explicit TranslatorView(QWidget *parent = nullptr);
};
