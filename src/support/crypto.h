#pragma once

#include <QMetaType>
#include <QList>
#include <QString>

#include <optional>

// A currency the maker takes tips in; `id` is its short code and its identity in lists.
struct Crypto {
    QString id;
    QString name;
    QString wallet;
    std::optional<QString> memo; // a tag some currencies need; "Copy memo ID" only with one
};

// The currencies of the build: USD Coin, to the maker's wallet, without a memo.
QList<Crypto> makerCryptos();

Q_DECLARE_METATYPE(Crypto)
