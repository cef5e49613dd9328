// The stored logins' item, as another secret-service client or an old version could have
// left it: read as the store reads it, and logins that read are written and read back the same.
#include "accounts/accounts_credentials.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const StoredLogins logins = decodeStoredLogins(text);
    if (!logins.error.isEmpty() && !logins.accounts.isEmpty())
        std::abort();
    const StoredLogins again = decodeStoredLogins(encodeStoredLogins(logins.accounts));
    if (!again.error.isEmpty() || again.accounts != logins.accounts)
        std::abort();
    return 0;
}
