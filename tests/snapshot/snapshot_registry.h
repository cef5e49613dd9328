#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class Preferences;
class QWidget;

// Fixture services shared by the snapshots of one run: preferences over a temporary
// store and a network manager.
class SnapshotContext {
public:
    virtual ~SnapshotContext() = default;
    virtual Preferences &preferences() = 0;
    virtual QNetworkAccessManager &network() = 0;
};

// One picture: `build` makes the widget, which is laid on the backdrop in a stage of
// `size` points; `prepare` runs once it is shown and laid out (to hover, open, press).
struct Snapshot {
    QString name; // "<area>.<what>", also the file name
    QSize size;
    std::function<QWidget *(SnapshotContext &)> build;
    std::function<void(QWidget *)> prepare = {};
};

namespace SnapshotRegistry {
void add(Snapshot snapshot);
const QList<Snapshot> &all();
} // namespace SnapshotRegistry

// Registers a snapshot from a file-scope object: `const SnapshotRegistration x{{...}};`
struct SnapshotRegistration {
    explicit SnapshotRegistration(Snapshot snapshot) { SnapshotRegistry::add(std::move(snapshot)); }
};

// Helpers for `prepare`.
namespace SnapshotActions {
// Puts the pointer over `widget`, as a hover would.
void hover(QWidget *widget);
// Holds the mouse button down on a button.
void holdDown(QWidget *button);
} // namespace SnapshotActions
