#include "web/web_view_frame.h"

#include "web/page_load_bar.h"
#include "web/web_view.h"
#include "ui/decorations.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int shadeWidth = int(Theme::Metrics::panelShadow);

GradientRecipe darkFromEdge(qreal opacity, QPointF edge, QPointF inward)
{
    return GradientRecipe::fading(Theme::withOpacity(Theme::black, opacity), edge, inward);
}

// The shade along the top and leading edges, laid over the page.
class EdgeShade : public QWidget {
public:
    explicit EdgeShade(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Decorations::paintMaskedGradient(painter, QRect(0, 0, width(), shadeWidth),
                                         darkFromEdge(Theme::Opacity::shadow, {0.5, 0}, {0.5, 1}),
                                         Theme::Gradients::fadeToTrailing(), QStringLiteral("web.frame.top"));
        Decorations::paintMaskedGradient(painter, QRect(0, 0, shadeWidth, height()),
                                         darkFromEdge(Theme::Opacity::shadow, {0, 0.5}, {1, 0.5}),
                                         Theme::Gradients::fadeToBottom(), QStringLiteral("web.frame.leading"));
    }
};

} // namespace

WebViewFrame::WebViewFrame(WebViewStore &store, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new WebView(store));
    // Children made after the view lie over it.
    m_edgeShade = new EdgeShade(this);
    m_loadBar = new PageLoadBar(store, this);
}

void WebViewFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Decorations::paintMaskedGradient(painter, rect(), darkFromEdge(Theme::Opacity::band, {0, 0.5}, {1, 0.5}),
                                     Theme::Gradients::fadeOverBottomThird(), QStringLiteral("web.frame.veil"));
}

void WebViewFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_edgeShade->setGeometry(rect());
    m_loadBar->setGeometry(0, 0, width(), PageLoadBar::thickness);
}
