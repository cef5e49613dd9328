#include "support/crypto.h"

#include "build_config.h"

QList<Crypto> makerCryptos()
{
    return {Crypto{QStringLiteral("USDC"), QStringLiteral("USD Coin"), QString::fromUtf8(BuildConfig::makerWallet),
                   std::nullopt}};
}
