#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// One read of the tree asks the application about every element; on a loaded machine a few
// reads take longer than QTRY's five seconds.
constexpr int accessibilityTreePatienceMs = 30000;

// One widget as a screen reader sees it.
struct AccessibleElement {
    QString name;        // a label's text, a button's text or accessible name
    QString description; // a widget's tooltip
    QString role;        // "push button", "label", ...
    QRect extents;       // on the screen
    bool showing = false;
    bool checked = false; // a toggle that is on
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

// The highest shown element that `matches` accepts, if any.
std::optional<AccessibleElement> topmost(const QList<AccessibleElement> &elements,
                                         const std::function<bool(const AccessibleElement &)> &matches);
