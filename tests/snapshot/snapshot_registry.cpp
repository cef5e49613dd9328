#include "snapshot_registry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

namespace SnapshotRegistry {

namespace {
QList<Snapshot> &registry()
{
    static QList<Snapshot> snapshots;
    return snapshots;
}
} // namespace

void add(Snapshot snapshot)
{
    registry() << std::move(snapshot);
}

const QList<Snapshot> &all()
{
    return registry();
}

} // namespace SnapshotRegistry

namespace SnapshotActions {

void hover(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &enter);
}

void holdDown(QWidget *button)
{
    if (auto *pressable = qobject_cast<QAbstractButton *>(button))
        pressable->setDown(true);
}

} // namespace SnapshotActions
