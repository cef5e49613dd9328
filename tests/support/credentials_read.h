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

// Writes the credentials' logins and waits for the answer; true once they are saved.
inline bool writeAndWait(AccountsCredentials &credentials)
{
    QSignalSpy finished(&credentials, &AccountsCredentials::writeFinished);
    return credentials.write() && (!finished.isEmpty() || finished.wait(20000))
           && finished.first().first().value<AccountsCredentials::WriteOutcome>()
                  == AccountsCredentials::WriteOutcome::Saved;
}
