#include "translators/script_translator_view.h"

#include "translators/translator_grid.h"
#include "translators/translator_rows.h"
#include "ui/gw2_text_field.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"

#include <QVBoxLayout>

ScriptTranslatorView::ScriptTranslatorView(const ScriptFont &script, QWidget *parent)
    : QWidget(parent), m_script(script), m_field(new GW2TextField(QStringLiteral("Custom text"))),
      m_grid(new TranslatorGrid(script.font()))
{
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(Theme::Metrics::spacing);
    stack->addWidget(m_field);
    stack->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VerticalScroller(content));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); // fills the tab's panel

    connect(m_field, &QLineEdit::textChanged, this, &ScriptTranslatorView::showRows);
    showRows();
}

const QList<QStringList> &ScriptTranslatorView::rows() const
{
    return m_grid->rows();
}

void ScriptTranslatorView::showRows()
{
    m_grid->setRows(translatorRows(m_field->text()));
}
