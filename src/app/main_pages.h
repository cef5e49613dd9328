#pragma once

class AppObserver;
class QWidget;

// The page of a main-window tab, built from the central state each time its tab opens;
// an index outside the tabs gives the home page.
QWidget *buildMainPage(AppObserver &appObserver, int index);
