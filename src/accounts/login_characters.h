#pragma once

#include <QString>

#include <optional>

// A stored login is typed into the game key by key, so it may hold only characters that
// type as text: a Tab or an Escape inside a name would move the game's focus or close its
// login screen. The refusal text, or nothing.
std::optional<QString> loginRefusal(const QString &username, const QString &password);
