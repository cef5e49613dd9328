#include "translators/translator_cell.h"

#include "ui/themed_label.h"

#include <QVBoxLayout>

namespace {

constexpr int cellShadow = 3;
constexpr int cellPadding = 10;
constexpr int lineSpacing = 10;

QLabel *characterLabel(const QString &character, const QFont &font)
{
    QLabel *label = themedLabel(character, font);
    label->setTextFormat(Qt::PlainText); // a typed "<" is a character, not markup
    return label;
}

QWidget *stackOf(QLabel *plain, QLabel *script)
{
    auto *stack = new QWidget;
    auto *layout = new QVBoxLayout(stack);
    layout->setContentsMargins(cellPadding, cellPadding, cellPadding, cellPadding);
    layout->setSpacing(lineSpacing);
    layout->addWidget(plain, 0, Qt::AlignHCenter);
    layout->addWidget(script, 0, Qt::AlignHCenter);
    return stack;
}

} // namespace

TranslatorCell::TranslatorCell(const QString &character, const QFont &scriptFont, QWidget *parent)
    : TranslatorCell(character, characterLabel(character, Theme::Fonts::title()),
                     characterLabel(character, scriptFont), parent)
{
}

TranslatorCell::TranslatorCell(const QString &character, QLabel *plain, QLabel *script, QWidget *parent)
    : ShadowInset(stackOf(plain, script), cellShadow, parent), m_character(character), m_plain(plain),
      m_script(script)
{
}
