#include "translators/translator_view.h"

#include "translators/script_translator_view.h"

namespace {

QList<TabberItem> scriptTabs()
{
    QList<TabberItem> tabs;
    for (const ScriptFont &script : translatorScripts())
        tabs.append(TabberItem(script.tabTitle, [script] { return new ScriptTranslatorView(script); }));
    return tabs;
}

} // namespace

TranslatorView::TranslatorView(QWidget *parent)
    : VerticalTabber(scriptTabs(), 0, StartContent::Selected, parent)
{
}
