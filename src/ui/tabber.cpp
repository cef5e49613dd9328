#include "ui/tabber.h"

#include "ui/tabber_panel.h"
#include "ui/themed_label.h"

#include <QAbstractButton>
#include <QLabel>

TabberItem::TabberItem(const QString &title, Builder content)
    : TabberItem([title] { return themedLabel(title); }, std::move(content))
{
}

Tabber::Tabber(const QList<TabberItem> &items, int selected, StartContent start, TabberPanel *panel,
               QWidget *parent)
    : QWidget(parent), m_items(items), m_selected(selected >= 0 && selected < items.size() ? selected : -1),
      m_panel(panel), m_start(start)
{
    m_panel->setParent(this);
}

QWidget *Tabber::currentContent() const
{
    return m_panel->content();
}

void Tabber::addTabButton(QAbstractButton *button)
{
    const int index = int(m_buttons.size());
    m_buttons << button;
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    setTextColor(*button, Theme::TextColors::tabTitle()); // for titles that bring no colour of their own
    // Screen readers and the end-to-end tests find a tab by the words of its title.
    QStringList words;
    for (const QLabel *label : button->findChildren<QLabel *>())
        words << label->text();
    button->setAccessibleName(words.join(u' '));
    connect(button, &QAbstractButton::clicked, this, [this, index] { press(index); });
}

void Tabber::showStartingState()
{
    if (m_start == StartContent::Selected)
        showSelectedContent();
    updateFaces();
}

void Tabber::updateFaces()
{
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons.at(index)->setChecked(index == m_selected);
}

void Tabber::press(int index)
{
    m_selected = nextSelection(m_selected, index);
    showSelectedContent();
    updateFaces();
    emit selectedChanged(m_selected);
}

void Tabber::showSelectedContent()
{
    if (m_selected == m_shownIndex && (m_selected < 0 || currentContent()))
        return;
    m_shownIndex = m_selected;
    m_panel->setContent(m_selected < 0 ? nullptr : m_items.at(m_selected).content());
}
