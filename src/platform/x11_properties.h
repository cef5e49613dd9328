#pragma once

#include <QString>

struct xcb_connection_t;

// Small synchronous readers of X window properties; 0 or empty when absent.
quint32 internAtom(xcb_connection_t *connection, const char *name);
quint32 windowProperty(xcb_connection_t *connection, quint32 window, quint32 property);
quint32 cardinalProperty(xcb_connection_t *connection, quint32 window, quint32 property);
QString textProperty(xcb_connection_t *connection, quint32 window, quint32 property);
QString wmClassName(xcb_connection_t *connection, quint32 window); // the class part of WM_CLASS
