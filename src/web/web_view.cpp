#include "web/web_view.h"

#include "web/web_helper_client.h"
#include "web/web_view_store.h"
#include "ui/gw2_button.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

WebView::WebView(WebViewStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // One picture per burst of resizes; drawing the window is not free.
    m_backdropTimer.setSingleShot(true);
    m_backdropTimer.setInterval(0);
    connect(&m_backdropTimer, &QTimer::timeout, this, &WebView::sendBackdrop);
    connect(&store, &WebViewStore::viewChanged, this, &WebView::place);
    place();
}

WebView::~WebView()
{
    if (isVisible())
        m_store.setShown(false);
    handBack();
}

QWidget *WebView::buildNotice()
{
    auto *notice = new QWidget;
    auto *row = new QHBoxLayout(notice);
    row->addStretch(1);
    row->addWidget(themedLabel(crashNotice, Theme::Fonts::body()));
    auto *reload = new GW2Button(QStringLiteral("Reload"));
    connect(reload, &QAbstractButton::clicked, this, [] { WebHelperClient::shared().reload(); });
    row->addWidget(reload);
    row->addStretch(1);
    layout()->addWidget(notice);
    return notice;
}

void WebView::place()
{
    if (m_store.hasCrashed() && !m_notice)
        m_notice = buildNotice();
    if (m_notice)
        m_notice->setVisible(m_store.hasCrashed());
    QWidget *view = m_store.viewWidget();
    if (view == m_placed)
        return;
    handBack();
    m_placed = view;
    if (view) {
        layout()->addWidget(view);
        view->show();
        m_backdropTimer.start();
    }
}

void WebView::handBack()
{
    // A newer WebView of the same store may hold the view already.
    if (m_placed && m_placed->parentWidget() == this) {
        m_placed->hide();
        m_placed->setParent(nullptr);
    }
}

void WebView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_store.setShown(true);
    // A view the helper dropped when it ended comes back with the tab.
    m_store.reopen();
    m_backdropTimer.start();
}

void WebView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_store.setShown(false);
}

void WebView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_backdropTimer.start();
}

void WebView::sendBackdrop()
{
    if (!m_placed || !isVisible())
        return;
    const QRect area(mapTo(window(), QPoint(0, 0)), size());
    m_store.setBackdrop(window()->grab(area).toImage());
}
