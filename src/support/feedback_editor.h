#pragma once

#include <QPlainTextEdit>

// The multi-line editor of the feedback form: plain text on a dark veil inside the
// field's inner shadows, the whole drawn at 0.8 opacity.
class FeedbackEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FeedbackEditor(QWidget *parent = nullptr);
};
