#include "web/game_updates_view.h"

#include "web/web_view_frame.h"

#include <QVBoxLayout>

GameUpdatesView::GameUpdatesView(const QString &wikiBaseUrl, QWidget *parent)
    : QWidget(parent)
    , m_pageUrl(wikiBaseUrl + pagePath)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void GameUpdatesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    layout()->addWidget(new WebViewFrame(m_store));
    m_store.loadUrl(m_pageUrl);
}
