#pragma once

#include "support/crypto.h"

#include <QWidget>

// The "Tip" sub-tab: one row per currency with buttons that copy its memo (when it has
// one) and its wallet address.
class TipView : public QWidget {
    Q_OBJECT
public:
    explicit TipView(const QList<Crypto> &cryptos, QWidget *parent = nullptr);
};
