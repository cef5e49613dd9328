// The translator page, one picture per script with a sample text.
#include "snapshot_registry.h"

#include "translators/script_fonts.h"
#include "translators/script_translator_view.h"
#include "translators/translator_view.h"
#include "ui/gw2_text_field.h"

namespace {

QWidget *translatorPage(SnapshotContext &)
{
    static const QStringList registered = registerScriptFonts();
    return new TranslatorView;
}

// Opens the tab of the script and types the sample into its field.
std::function<void(QWidget *)> showScript(int index, const QString &sample)
{
    return [index, sample](QWidget *subject) {
        auto *translator = static_cast<TranslatorView *>(subject);
        if (translator->selected() != index)
            translator->press(index);
        static_cast<ScriptTranslatorView *>(translator->currentContent())->field()->setText(sample);
    };
}

const QSize pageSize{860, 520};

const SnapshotRegistration chart{{QStringLiteral("translators.chart"), pageSize, translatorPage}};
const SnapshotRegistration newKrytan{
    {QStringLiteral("translators.new_krytan"), pageSize, translatorPage, showScript(0, QStringLiteral("Divinity's Reach"))}};
const SnapshotRegistration asura{
    {QStringLiteral("translators.asura_script"), pageSize, translatorPage, showScript(1, QStringLiteral("Rata Sum 1325"))}};
// A pasted page: the cells scroll under the field, the position bar beside them.
QString longSample()
{
    QString text;
    while (text.size() < 3000)
        text += QStringLiteral("Lions Arch 1325 ");
    return text.left(3000);
}
const SnapshotRegistration longText{
    {QStringLiteral("translators.3000_characters"), pageSize, translatorPage, showScript(1, longSample())}};
const SnapshotRegistration ascalonian{
    {QStringLiteral("translators.ascalonian"), pageSize, translatorPage, showScript(2, QStringLiteral("Ascalon City"))}};

} // namespace
