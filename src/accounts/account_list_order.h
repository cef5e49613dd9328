#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The user names of the stored logins in the order the accounts page lists them: descending,
// by the user name and then the password, both compared by their Unicode scalar values after
// canonical composition. For plain ASCII that is byte order, so "carol", "alice", "Bob".
QStringList accountNamesInListOrder(const QMap<QString, QString> &accounts);
