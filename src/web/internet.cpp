#include "web/internet.h"

#include "web/web_view_frame.h"
#include "web/web_view_store.h"
#include "ui/assets.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"
#include "ui/theme.h"
#include "ui/title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int toolbarSpacing = 2;

// The arrows and the field are as tall as the picture buttons, so the row reads as one.
int rowHeight()
{
    return GW2ButtonStyle::sizeFor(Assets::naturalSize(QStringLiteral("icon.wiki"))).height();
}

} // namespace

Internet::Internet(WebViewStore &store, const SearchBaseUrls &baseUrls, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *toolbar = buildToolbar(baseUrls);
    auto *titleBar = new TitleBar(toolbar);
    // The search field takes the band's whole width, not half of it.
    qobject_cast<QBoxLayout *>(titleBar->layout())->setStretchFactor(toolbar, 1);
    layout->addWidget(titleBar);
    layout->addWidget(new WebViewFrame(store), 1);
}

QWidget *Internet::buildToolbar(const SearchBaseUrls &baseUrls)
{
    auto *toolbar = new QWidget;
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(toolbarSpacing);

    QAbstractButton *back = arrowButton(QStringLiteral("←"), QStringLiteral("Navigate back"));
    connect(back, &QAbstractButton::clicked, this, [this] { m_store.back(); });
    QAbstractButton *forward = arrowButton(QStringLiteral("→"), QStringLiteral("Navigate forward"));
    connect(forward, &QAbstractButton::clicked, this, [this] { m_store.forward(); });
    // Return in the field starts no search: only the buttons say where to search.
    m_searchField = new GW2TextField(QStringLiteral("Search..."));
    m_searchField->setFixedHeight(rowHeight());

    row->addWidget(back);
    row->addWidget(forward);
    row->addWidget(m_searchField, 1);
    row->addWidget(searchButton(QStringLiteral("icon.wiki"), QStringLiteral("Search on GW2 wiki"),
                                SearchSites::wiki(baseUrls.wiki)));
    row->addWidget(searchButton(QStringLiteral("icon.youtube"), QStringLiteral("Search on YouTube"),
                                SearchSites::video(baseUrls.video)));
    row->addWidget(searchButton(QStringLiteral("icon.google"), QStringLiteral("Search with Google"),
                                SearchSites::web(baseUrls.web)));
    return toolbar;
}

QAbstractButton *Internet::arrowButton(const QString &arrow, const QString &toolTip)
{
    auto *button = new GW2Button(arrow);
    button->setFont(Theme::Fonts::footnote());
    button->setFixedHeight(rowHeight());
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

QAbstractButton *Internet::searchButton(const QString &assetName, const QString &toolTip, const SearchSite &site)
{
    GW2Button *button = GW2Button::withImage(assetName, Assets::naturalSize(assetName));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    connect(button, &QAbstractButton::clicked, this,
            [this, site] { m_store.loadUrl(site.urlFor(SearchQuery::typed(m_searchField->text()))); });
    return button;
}
