#pragma once

#include "support/maker_details.h"
#include "ui/vertical_tabber.h"

class ClipboardManager;
class Preferences;
class QNetworkAccessManager;

// The support page: tabs for a bug report, a suggestion, ways to thank the maker and the
// credits; no tab is open at first. Every tab opens with fresh forms.
class Support : public VerticalTabber {
    Q_OBJECT
public:
    Support(ClipboardManager &clipboardManager, QNetworkAccessManager &network, Preferences &preferences,
            const MakerDetails &maker = {}, QWidget *parent = nullptr);

    static inline const QStringList bugSeverities{
        QStringLiteral("BLOCKER: something ceased working"),
        QStringLiteral("MAJOR: can be used, but there's errors"),
        QStringLiteral("TRIVIAL: not ruining user experience, but should be fixed"),
    };
};
