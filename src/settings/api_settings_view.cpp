#include "settings/api_settings_view.h"

#include "build_config.h"
#include "settings/editable.h"
#include "settings/inline_text.h"
#include "ui/collapse.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QVBoxLayout>

namespace {

constexpr int spaceBelowField = 15;
constexpr int rowSpacing = 5;
constexpr int spaceAboveAside = 10;

struct HelpRow {
    QList<TextPiece> pieces;
    int spaceAbove = 0;
};

struct HelpSection {
    QString title;
    QList<HelpRow> rows;
};

QList<HelpSection> helpSections()
{
    const QUrl wikiPage(QString::fromUtf8(BuildConfig::wikiBaseUrl) + QStringLiteral("/wiki/API:API_key"));
    const QUrl applications(QString::fromUtf8(BuildConfig::accountSiteUrl) + QStringLiteral("/applications"));
    using Piece = TextPiece;
    return {
        {QStringLiteral("What is an API key?"),
         {{{Piece::plain(QStringLiteral("An")), Piece::code(QStringLiteral(" API key ")),
            Piece::plain(QStringLiteral("is a alphanumeric string that represent your GW2 account unambiguously."))}},
          {{Piece::plain(QStringLiteral("It must be used for requesting Guild Wars 2 server information about your "
                                        "account, items, guild, world, etc."))}},
          {{Piece::plain(QStringLiteral("Form more information about")), Piece::code(QStringLiteral(" API keys ")),
            Piece::plain(QStringLiteral("you can browse the")),
            Piece::link(QStringLiteral("official wiki page"), wikiPage)},
           spaceAboveAside}}},
        {QStringLiteral("Why should I use it?"),
         {{{Piece::plain(
             QStringLiteral("To get personalized information on achivements, collections, timers and TODOs."))}}}},
        {QStringLiteral("How do I get my API key?"),
         {{{Piece::plain(QStringLiteral("The")), Piece::code(QStringLiteral(" API key ")),
            Piece::plain(QStringLiteral("can be generated in your")),
            Piece::link(QStringLiteral("ArenaNet account"), applications)}},
          {{Piece::plain(QStringLiteral("During the creation of the key, the player will need to give it a name and "
                                        "a set of permissions."))},
           spaceAboveAside},
          {{Piece::plain(QStringLiteral("The name is purely for the player's reference, although any third-party "
                                        "app can access it."))}}}},
    };
}

QWidget *sectionContent(const HelpSection &section, const ApiSettingsView::LinkOpener &openLink)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    for (const HelpRow &row : section.rows) {
        layout->addSpacing(row.spaceAbove);
        auto *text = new InlineText(row.pieces);
        QObject::connect(text, &InlineText::linkActivated, text, openLink);
        layout->addWidget(text);
    }
    return content;
}

} // namespace

void ApiSettingsView::openInBrowser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

ApiSettingsView::ApiSettingsView(Preferences &preferences, const ApiKeyCheck &check, LinkOpener openLink,
                                 QWidget *parent)
    : QWidget(parent), m_editable(new Editable(preferences, check))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(m_editable);
    layout->addSpacing(spaceBelowField);
    for (const HelpSection &section : helpSections()) {
        m_sections << new Collapse(section.title, sectionContent(section, openLink));
        layout->addWidget(m_sections.last());
    }
    layout->addStretch();
}
