#include "platform/x11_properties.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter {
    void operator()(void *pointer) const { free(pointer); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeDeleter>;

PropertyReply readProperty(xcb_connection_t *connection, quint32 window, quint32 property, quint32 type)
{
    if (!connection || window == 0 || property == XCB_ATOM_NONE)
        return nullptr;
    const auto cookie = xcb_get_property(connection, false, window, property, type, 0, 4096);
    PropertyReply reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (reply && reply->type == XCB_ATOM_NONE)
        return nullptr;
    return reply;
}

QByteArray propertyBytes(xcb_connection_t *connection, quint32 window, quint32 property)
{
    const PropertyReply reply = readProperty(connection, window, property, XCB_GET_PROPERTY_TYPE_ANY);
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

quint32 firstWord(xcb_connection_t *connection, quint32 window, quint32 property, quint32 type)
{
    const PropertyReply reply = readProperty(connection, window, property, type);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    quint32 value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

} // namespace

quint32 internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

quint32 windowProperty(xcb_connection_t *connection, quint32 window, quint32 property)
{
    return firstWord(connection, window, property, XCB_ATOM_WINDOW);
}

quint32 cardinalProperty(xcb_connection_t *connection, quint32 window, quint32 property)
{
    return firstWord(connection, window, property, XCB_ATOM_CARDINAL);
}

QString textProperty(xcb_connection_t *connection, quint32 window, quint32 property)
{
    QByteArray bytes = propertyBytes(connection, window, property);
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

QString wmClassName(xcb_connection_t *connection, quint32 window)
{
    // WM_CLASS holds two NUL-terminated strings: the instance, then the class.
    const QList<QByteArray> parts = propertyBytes(connection, window, XCB_ATOM_WM_CLASS).split('\0');
    return QString::fromUtf8(parts.value(1));
}
