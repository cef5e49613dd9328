#include "platform/app_identity.h"

#include <QFile>
#include <QTextStream>
#include <QStandardPaths>

#include <array>

namespace {

struct Alias {
    const char *linuxIdentity;
    const char *identifier;
    const char *name;
};

// Wine names the game's window class after its executable; Proton after the Steam app.
constexpr std::array aliases{
    Alias{"gw2-64.exe", "net.arena.Guild-Wars-2", "Guild Wars 2"},
    Alias{"steam_app_1284210", "net.arena.Guild-Wars-2", "Guild Wars 2"},
    Alias{"steam_proton", "net.arena.Guild-Wars-2", "Guild Wars 2"},
    Alias{"com.nvidia.geforcenow", "com.nvidia.gfnpc.mall", "GeForce NOW"},
    Alias{"geforcenow", "com.nvidia.gfnpc.mall", "GeForce NOW"},
};

const Alias *aliasFor(const QString &identity)
{
    for (const Alias &alias : aliases)
        if (identity.compare(QLatin1String(alias.linuxIdentity), Qt::CaseInsensitive) == 0)
            return &alias;
    return nullptr;
}

QString desktopEntryName(const QString &desktopFileId)
{
    if (desktopFileId.isEmpty())
        return {};
    const QString fileName = desktopFileId.endsWith(QLatin1String(".desktop"))
                                 ? desktopFileId
                                 : desktopFileId + QLatin1String(".desktop");
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, fileName);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The untranslated Name of the [Desktop Entry] group.
    QTextStream stream(&file);
    bool inEntry = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Name=")))
            return line.mid(5).trimmed();
    }
    return {};
}

} // namespace

QString applicationIdentifier(const WindowIdentityHints &hints)
{
    if (hints.ownWindow)
        return QString::fromLatin1(ownApplicationIdentifier);
    QString identity = !hints.gtkApplicationId.isEmpty() ? hints.gtkApplicationId
                       : !hints.kdeDesktopFile.isEmpty() ? hints.kdeDesktopFile
                                                         : hints.wmClass;
    if (identity.endsWith(QLatin1String(".desktop")))
        identity.chop(8);
    if (const Alias *alias = aliasFor(identity))
        return QString::fromLatin1(alias->identifier);
    return identity;
}

QString applicationDisplayName(const QString &identifier, const WindowIdentityHints &hints)
{
    if (hints.ownWindow)
        return QStringLiteral("Kettlewick");
    for (const QString &desktopId : {hints.gtkApplicationId, hints.kdeDesktopFile, identifier})
        if (const QString name = desktopEntryName(desktopId); !name.isEmpty())
            return name;
    if (const Alias *alias = aliasFor(hints.wmClass))
        return QString::fromLatin1(alias->name);
    if (!hints.wmClass.isEmpty())
        return hints.wmClass;
    return identifier;
}
