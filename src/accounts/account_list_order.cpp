#include "accounts/account_list_order.h"

#include <QList>

#include <algorithm>

namespace {

// Scalar values, not UTF-16 units: a character beyond the basic plane sorts above U+FFFF.
QList<uint> scalars(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

struct ListEntry {
    QString name;
    QList<uint> nameOrder;
    QList<uint> passwordOrder;
};

} // namespace

QStringList accountNamesInListOrder(const QMap<QString, QString> &accounts)
{
    QList<ListEntry> entries;
    entries.reserve(accounts.size());
    for (auto account = accounts.cbegin(); account != accounts.cend(); ++account)
        entries.append({account.key(), scalars(account.key()), scalars(account.value())});
    std::sort(entries.begin(), entries.end(), [](const ListEntry &first, const ListEntry &second) {
        if (first.nameOrder != second.nameOrder)
            return first.nameOrder > second.nameOrder;
        return first.passwordOrder > second.passwordOrder;
    });
    QStringList names;
    names.reserve(entries.size());
    for (const ListEntry &entry : entries)
        names.append(entry.name);
    return names;
}
