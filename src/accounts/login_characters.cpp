#include "accounts/login_characters.h"

#include <algorithm>

namespace {

bool typesAsText(QChar character)
{
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

bool printable(const QString &text)
{
    return std::all_of(text.begin(), text.end(), typesAsText);
}

} // namespace

std::optional<QString> loginRefusal(const QString &username, const QString &password)
{
    if (!printable(username))
        return QStringLiteral("The user name holds a Tab, an Escape or another control character: it cannot be typed.");
    if (!printable(password))
        return QStringLiteral("The password holds a Tab, an Escape or another control character: it cannot be typed.");
    return std::nullopt;
}
