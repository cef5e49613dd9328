#include "mainwindow/tabs.h"

void Tabs::select(int position, const QString &title)
{
    m_selected = position;
    m_title = title;
    emit changed();
}
