#include "translators/script_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QTextStream>

QFont ScriptFont::font() const
{
    QFont font(family);
    font.setPixelSize(size);
    return font;
}

const QList<ScriptFont> &translatorScripts()
{
    static const QList<ScriptFont> scripts {
        { QStringLiteral("New Krytan"), QStringLiteral("NewKrytan"), 32 },
        { QStringLiteral("Asura Script"), QStringLiteral("asura script custom"), 32 },
        { QStringLiteral("Ascalonian"), QStringLiteral("Ascalonian"), 32 },
    };
    return scripts;
}

QStringList registerScriptFonts()
{
    QStringList families;
    const QDir folder(QStringLiteral(":/fonts"));
    const QStringList files = folder.entryList({ QStringLiteral("*.ttf") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id < 0) {
            QTextStream(stdout) << "could not load the font " << folder.filePath(file) << Qt::endl;
            continue;
        }
        families += QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}
