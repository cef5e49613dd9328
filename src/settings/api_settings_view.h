#pragma once

#include "settings/api_key_check.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class Collapse;
class Editable;
class Preferences;

// The "API Key" page of the settings: the key field, and three fold-out sections on what
// the key is, why it helps and where to make one, with links to the wiki and the account site.
class ApiSettingsView : public QWidget {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl &url)>;
    // The default browser.
    static void openInBrowser(const QUrl &url);

    ApiSettingsView(Preferences &preferences, const ApiKeyCheck &check, LinkOpener openLink = openInBrowser,
                    QWidget *parent = nullptr);

    Editable *editable() const { return m_editable; }
    const QList<Collapse *> &sections() const { return m_sections; }

private:
    Editable *m_editable;
    QList<Collapse *> m_sections;
};
