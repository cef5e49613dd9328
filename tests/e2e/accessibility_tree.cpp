#include "e2e/accessibility_tree.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int deepestLevel = 64;
constexpr uint checkedState = 4;  // ATSPI_STATE_CHECKED
constexpr uint showingState = 25; // ATSPI_STATE_SHOWING
constexpr uint screenCoordinates = 0;

struct Node {
    QString service;
    QString path;
};

QDBusConnection accessibilityBus()
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    return QDBusConnection::connectToBus(reply.arguments().value(0).toString(), QStringLiteral("kettlewick-e2e-a11y"));
}

QList<QVariant> call(const QDBusConnection &bus, const Node &node, const QString &interface, const QString &method,
                     const QList<QVariant> &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QList<QVariant>();
}

QString textProperty(const QDBusConnection &bus, const Node &node, const QString &name)
{
    const QList<QVariant> reply = call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {accessibleInterface, name});
    return reply.value(0).value<QDBusVariant>().variant().toString();
}

QList<Node> children(const QDBusConnection &bus, const Node &node)
{
    QList<Node> found;
    const QList<QVariant> reply = call(bus, node, accessibleInterface, QStringLiteral("GetChildren"));
    if (reply.isEmpty())
        return found;
    const QDBusArgument references = reply.first().value<QDBusArgument>();
    references.beginArray();
    while (!references.atEnd()) {
        QString service;
        QDBusObjectPath path;
        references.beginStructure();
        references >> service >> path;
        references.endStructure();
        found.append({service, path.path()});
    }
    references.endArray();
    return found;
}

AccessibleElement describe(const QDBusConnection &bus, const Node &node)
{
    AccessibleElement element;
    element.name = textProperty(bus, node, QStringLiteral("Name"));
    element.description = textProperty(bus, node, QStringLiteral("Description"));
    element.role = call(bus, node, accessibleInterface, QStringLiteral("GetRoleName")).value(0).toString();
    const QList<QVariant> state = call(bus, node, accessibleInterface, QStringLiteral("GetState"));
    if (!state.isEmpty()) {
        const uint lowStates = qdbus_cast<QList<uint>>(state.first()).value(0);
        element.showing = lowStates & (1u << showingState);
        element.checked = lowStates & (1u << checkedState);
    }
    const QList<QVariant> extents = call(bus, node, QStringLiteral("org.a11y.atspi.Component"),
                                         QStringLiteral("GetExtents"), {screenCoordinates});
    if (!extents.isEmpty()) {
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument box = extents.first().value<QDBusArgument>();
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        element.extents = QRect(x, y, width, height);
    }
    return element;
}

void collect(const QDBusConnection &bus, const Node &node, int level, QList<AccessibleElement> &elements)
{
    for (const Node &child : children(bus, node)) {
        elements.append(describe(bus, child));
        if (level < deepestLevel)
            collect(bus, child, level + 1, elements);
    }
}

} // namespace

QList<AccessibleElement> AccessibilityTree::of(qint64 processId)
{
    const QDBusConnection bus = accessibilityBus();
    QList<AccessibleElement> elements;
    const Node registry{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
    for (const Node &application : children(bus, registry)) {
        if (bus.interface()->servicePid(application.service).value() == uint(processId))
            collect(bus, application, 0, elements);
    }
    return elements;
}

std::optional<AccessibleElement> topmost(const QList<AccessibleElement> &elements, const ElementMatch &matches)
{
    std::optional<AccessibleElement> found;
    for (const AccessibleElement &element : elements) {
        if (matches(element) && element.showing && (!found || element.extents.y() < found->extents.y()))
            found = element;
    }
    return found;
}

std::optional<AccessibleElement> waitForShown(qint64 processId, const ElementMatch &matches)
{
    std::optional<AccessibleElement> found;
    QTest::qWaitFor([&] { return (found = topmost(AccessibilityTree::of(processId), matches)).has_value(); },
                    accessibilityTreePatienceMs);
    return found;
}
