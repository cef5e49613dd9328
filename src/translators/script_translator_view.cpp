#include "translators/script_translator_view.h"

#include "translators/translator_cell.h"
#include "translators/translator_rows.h"
#include "ui/gw2_text_field.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ScriptTranslatorView::ScriptTranslatorView(const ScriptFont &script, QWidget *parent)
    : QWidget(parent), m_script(script), m_field(new GW2TextField(QStringLiteral("Custom text"))),
      m_rows(new QWidget), m_rowsLayout(new QVBoxLayout(m_rows))
{
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(Theme::Metrics::spacing);

    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(Theme::Metrics::spacing);
    stack->addWidget(m_field);
    stack->addWidget(m_rows);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VerticalScroller(content));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); // fills the tab's panel

    connect(m_field, &QLineEdit::textChanged, this, &ScriptTranslatorView::showRows);
    showRows();
}

QList<QWidget *> ScriptTranslatorView::rows() const
{
    return m_rows->findChildren<QWidget *>(QStringLiteral("translatorRow"), Qt::FindDirectChildrenOnly);
}

void ScriptTranslatorView::showRows()
{
    for (QWidget *row : rows())
        delete row;
    const QFont scriptFont = m_script.font();
    for (const QStringList &characters : translatorRows(m_field->text())) {
        auto *row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("translatorRow"));
        auto *cells = new QHBoxLayout(row);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setSpacing(Theme::Metrics::spacing);
        for (const QString &character : characters)
            cells->addWidget(new TranslatorCell(character, scriptFont));
        m_rowsLayout->addWidget(row);
    }
}
