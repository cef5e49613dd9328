#include "timers/load_gap_line.h"

#include "ui/themed_label.h"

LoadGapLine::LoadGapLine(const Texts &texts, QWidget *parent) : QLabel(parent), m_texts(texts)
{
    setFont(Theme::Fonts::footnote());
    setTextColor(*this, Theme::withOpacity(Theme::text, Theme::Opacity::secondaryText));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    hide();
}

void LoadGapLine::showGap(LoadGap gap)
{
    switch (gap) {
    case LoadGap::None:
        setText({});
        break;
    case LoadGap::Waiting:
        setText(m_texts.waiting);
        break;
    case LoadGap::NoApiKey:
        setText(m_texts.noApiKey);
        break;
    case LoadGap::KeyRefused:
        setText(keyRefusedText);
        break;
    case LoadGap::NoAnswer:
        setText(m_texts.noAnswer);
        break;
    }
    setVisible(gap != LoadGap::None);
}
