#pragma once

#include <QList>
#include <QRect>
#include <QString>

// One widget as a screen reader sees it.
struct AccessibleElement {
    QString name;        // a label's text, a button's text or accessible name
    QString description; // a widget's tooltip
    QString role;        // "push button", "label", ...
    QRect extents;       // on the screen
    bool showing = false;
};

// The widgets of a running application, read over the session's accessibility bus (AT-SPI)
// the way assistive tools read any application: texts the tests can check, and places
// on the screen they can click.
class AccessibilityTree {
public:
    // Every element of the application in `processId`, depth first; empty until it has
    // registered with the bus.
    static QList<AccessibleElement> of(qint64 processId);
};
