#include "web/page_load_bar.h"

#include "web/web_view_store.h"
#include "ui/theme.h"

#include <QPainter>

namespace {
// A load that has only just begun reports no progress yet; it still shows that it started.
constexpr int startedPercent = 5;
} // namespace

PageLoadBar::PageLoadBar(WebViewStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A window of its own, or the page's window, which lies over the widgets, would hide it.
    setAttribute(Qt::WA_NativeWindow);
    setFixedHeight(thickness);
    connect(&store, &WebViewStore::changed, this, [this] {
        // Only while there is a load to show, as it covers the top of the page.
        setVisible(m_store.navigationState().loading);
        raise();
        update();
    });
    hide();
}

void PageLoadBar::paintEvent(QPaintEvent *)
{
    const WebNavigationState &state = m_store.navigationState();
    if (!state.loading)
        return;
    const int percent = std::clamp(state.progress, startedPercent, 100);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width() * percent / 100, height()), Theme::accent);
}
