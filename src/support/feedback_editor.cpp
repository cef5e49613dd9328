#include "support/feedback_editor.h"

#include "ui/shadow_inset.h"
#include "ui/theme.h"

namespace {
constexpr qreal editorOpacity = 0.8;
constexpr int minimumLines = 6;
} // namespace

FeedbackEditor::FeedbackEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(Theme::Fonts::body());
    setTabChangesFocus(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Theme::withOpacity(Theme::black, Theme::Opacity::band * editorOpacity));
    palette.setColor(QPalette::Text, Theme::withOpacity(Theme::text, editorOpacity));
    palette.setColor(QPalette::Highlight, Theme::withOpacity(Theme::accent, 0.5 * editorOpacity));
    palette.setColor(QPalette::HighlightedText, Theme::white);
    setPalette(palette);
    document()->setDocumentMargin(Theme::Metrics::controlPadding.left());
    setMinimumHeight(fontMetrics().lineSpacing() * minimumLines);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    new InnerShadowOverlay(Decorations::InnerShadow{Theme::Metrics::fieldShadow}, this);
}
