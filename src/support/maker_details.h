#pragma once

#include "build_config.h"
#include "support/crypto.h"

#include <QUrl>

// What the support page says about the maker and where it sends; all of it comes from
// the build, and tests point it elsewhere.
struct MakerDetails {
    QString feedbackBaseUrl = QString::fromUtf8(BuildConfig::feedbackBaseUrl);
    QString account = QString::fromUtf8(BuildConfig::makerAccount);
    QList<Crypto> cryptos = makerCryptos();
    QUrl licenceUrl = QUrl(QString::fromUtf8(BuildConfig::gfdlUrl));
};
