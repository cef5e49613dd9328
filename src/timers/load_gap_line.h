#pragma once

#include "data/load_gap.h"

#include <QLabel>

// The one line a page shows above its content for what the load chain could not give it,
// in the footnote style of the cards; hidden while nothing is missing.
class LoadGapLine : public QLabel {
    Q_OBJECT
public:
    // The page's words for what it lacks; the key's are the same on every page.
    struct Texts {
        QString waiting;
        QString noApiKey;
        QString noAnswer;
    };

    static inline const QString keyRefusedText =
        QStringLiteral("The game's servers refused the API key. Enter a new one in Settings \u2192 API Key.");

    explicit LoadGapLine(const Texts &texts, QWidget *parent = nullptr);

    void showGap(LoadGap gap);

private:
    Texts m_texts;
};
