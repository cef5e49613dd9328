#include "timers/bestiary_wiki_panel.h"

#include "ui/assets.h"
#include "ui/gw2_button.h"
#include "ui/themed_label.h"
#include "ui/title_bar.h"
#include "web/web_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int headingSpacing = 15;
constexpr qreal backdropOpacity = 0.5;
} // namespace

BestiaryWikiPanel::BestiaryWikiPanel(WebViewStore &store, QWidget *parent)
    : QWidget(parent)
    , m_title(themedLabel({}, Theme::Fonts::headline(), Theme::productTitle))
{
    auto *heading = new QWidget;
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(headingSpacing);
    const QString backAsset = QStringLiteral("back");
    GW2Button *back = GW2Button::withImage(backAsset, Assets::naturalSize(backAsset));
    back->setToolTip(QStringLiteral("Back"));
    back->setAccessibleName(QStringLiteral("Back"));
    connect(back, &QAbstractButton::clicked, this, &BestiaryWikiPanel::backClicked);
    row->addWidget(back);
    row->addWidget(m_title);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TitleBar(heading));
    layout->addWidget(new WebView(store), 1);
}

QString BestiaryWikiPanel::title() const
{
    return m_title->text();
}

void BestiaryWikiPanel::setTitle(const QString &title)
{
    m_title->setText(title);
}

void BestiaryWikiPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::black);
    painter.setOpacity(backdropOpacity);
    painter.drawPixmap(rect(), Assets::pixmap(QStringLiteral("content.bg.full"), size(), devicePixelRatioF()));
}
