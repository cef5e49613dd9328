#pragma once

#include "accounts/accounts_credentials.h"

#include <QSignalSpy>

// Waits for the read the credentials started at construction or on a retry; true once it is over.
inline bool waitForRead(AccountsCredentials &credentials)
{
    if (!credentials.reading())
        return true;
    QSignalSpy finished(&credentials, &AccountsCredentials::readFinished);
    return finished.wait(20000);
}
