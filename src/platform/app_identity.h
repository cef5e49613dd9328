#pragma once

#include <QString>

// What a window tells about the application that owns it.
struct WindowIdentityHints {
    bool ownWindow = false;   // a window of this process
    QString gtkApplicationId; // _GTK_APPLICATION_ID
    QString kdeDesktopFile;   // _KDE_NET_WM_DESKTOP_FILE
    QString wmClass;          // the class part of WM_CLASS
};

// The identifier this application uses for our own windows.
inline constexpr const char *ownApplicationIdentifier = "morrowfen.Kettlewick";

// The identifier the allowed-applications list speaks: ours for our windows, else the
// desktop-file id, else the WM_CLASS class; the game's and the cloud client's Linux
// identities map to the identifiers of the default list.
QString applicationIdentifier(const WindowIdentityHints &hints);

// A name for people: the desktop entry's Name, else the known name of an aliased
// application, else the WM_CLASS class, else the identifier.
QString applicationDisplayName(const QString &identifier, const WindowIdentityHints &hints);
