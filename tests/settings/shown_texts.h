#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Every text a page puts on the screen, one per line: its labels, its fields as displayed
// (masked ones as their dots) and its tooltips. Tests look in it for what must not show.
inline QString shownTexts(const QWidget &page)
{
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    for (const QLineEdit *field : page.findChildren<QLineEdit *>())
        texts << field->displayText();
    for (const QWidget *widget : page.findChildren<QWidget *>())
        texts << widget->toolTip();
    return texts.join(u'\n');
}
