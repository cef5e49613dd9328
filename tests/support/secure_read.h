#pragma once

#include "platform/secure_store.h"

#include <QEventLoop>

// The store's own asynchronous read, waited for.
inline SecureResult readNow(const SecureStore &store, const QString &key)
{
    QEventLoop loop;
    SecureResult result;
    store.readLater(key, &loop, [&](const SecureResult &answer) {
        result = answer;
        loop.quit();
    });
    loop.exec();
    return result;
}
