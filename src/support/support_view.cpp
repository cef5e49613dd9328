#include "support/support_view.h"

#include "support/copyright_view.h"
#include "support/in_game_contact.h"
#include "support/message_view.h"
#include "support/tip_view.h"
#include "ui/horizontal_tabber.h"
#include "ui/theme.h"
#include "ui/title_bar.h"

#include <QVBoxLayout>

namespace {

// A tab's content: its heading band over the body.
QWidget *headed(const QString &heading, QWidget *body)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(new TitleBar(heading));
    layout->addWidget(body, 1);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return page;
}

QWidget *appreciation(ClipboardManager &clipboardManager, const MakerDetails &maker)
{
    return new HorizontalTabber(
        {TabberItem(QStringLiteral("In Game"),
                    [&clipboardManager, maker] { return new InGameContact(clipboardManager, maker.account); }),
         TabberItem(QStringLiteral("Tip"), [maker] { return new TipView(maker.cryptos); })},
        0, false, Tabber::StartContent::Empty);
}

QList<TabberItem> supportTabs(ClipboardManager &clipboardManager, QNetworkAccessManager &network,
                              Preferences &preferences, const MakerDetails &maker)
{
    return {
        TabberItem(QStringLiteral("Bug"),
                   [&network, &preferences, maker] {
                       return headed(QStringLiteral("Something's not working in Kettlewick? Tell me!"),
                                     new Message(Support::bugSeverities, QStringLiteral("BUG REPORT"), network,
                                                 preferences, maker.feedbackBaseUrl));
                   }),
        TabberItem(QStringLiteral("Suggestion"),
                   [&network, &preferences, maker] {
                       return headed(QStringLiteral("Write your suggestions and ideas! Let's improve Kettlewick!"),
                                     new Message(std::nullopt, QStringLiteral("SUGGESTION"), network, preferences,
                                                 maker.feedbackBaseUrl));
                   }),
        TabberItem(QStringLiteral("Appreciation"),
                   [&clipboardManager, maker] {
                       return headed(QStringLiteral("Do you like Kettlewick? Let me know!"),
                                     appreciation(clipboardManager, maker));
                   }),
        TabberItem(QStringLiteral("Copyright"), [maker] { return new CopyrightView(maker.licenceUrl); }),
    };
}

} // namespace

Support::Support(ClipboardManager &clipboardManager, QNetworkAccessManager &network, Preferences &preferences,
                 const MakerDetails &maker, QWidget *parent)
    : VerticalTabber(supportTabs(clipboardManager, network, preferences, maker), -1, StartContent::Empty, parent)
{
}
