#include "app/main_pages.h"

#include "app/app_observer.h"
#include "mainwindow/content_view.h"
#include "mainwindow/page_placeholder.h"

QWidget *buildMainPage(AppObserver &appObserver, int index)
{
    Q_UNUSED(appObserver);
    const auto &tabs = ContentView::tabDefinitions();
    const int page = index >= 0 && index < tabs.size() ? index : 0;
    return new PagePlaceholder(QString::fromLatin1(tabs[page].title));
}
