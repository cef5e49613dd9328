#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// One read of the tree asks the application about every element and takes up to a second
// on a loaded machine. Waits on it are bounded by the clock (QTest::qWaitFor), never by
// QTRY, which counts its 50 ms steps and so would wait twenty times as long.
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

using ElementMatch = std::function<bool(const AccessibleElement &)>;

// The highest shown element that `matches` accepts, if any.
std::optional<AccessibleElement> topmost(const QList<AccessibleElement> &elements, const ElementMatch &matches);
// The highest shown element of the application in `processId` that `matches` accepts, once
// there is one; nothing after the patience.
std::optional<AccessibleElement> waitForShown(qint64 processId, const ElementMatch &matches);
