#include "web/helper/helper_page.h"

#include <QAction>
#include <QPainter>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// Appends the stylesheet to the page's head; the stylesheet travels as Base64 so that no
// character of it can end the script's string.
QString styleScriptSource(const QByteArray &styleSheet)
{
    return QStringLiteral("    javascript:(function() {\n"
                          "    var parent = document.getElementsByTagName('head').item(0);\n"
                          "    var style = document.createElement('style');\n"
                          "    style.type = 'text/css';\n"
                          "    style.innerHTML = window.atob('")
        + QString::fromLatin1(styleSheet.toBase64())
        + QStringLiteral("');\n"
                         "    parent.appendChild(style)})()");
}

// Far off every screen: the window is mapped, so the engine renders, but only the overlay
// ever shows it, inside its own window.
constexpr QPoint unseen(-32000, -32000);

} // namespace

HelperPage::HelperPage(std::function<void(const WebNavigationState &)> report)
    : m_report(std::move(report))
    , m_view(new QWebEngineView(this))
{
    // Not the window manager's: it never decorates, places or focuses the window, and the
    // keyboard stays where it is until the page is clicked.
    setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No background of its own: the backdrop shows through transparent pages.
    m_view->page()->setBackgroundColor(Qt::transparent);
    observe();
    move(unseen);
    resize(1, 1);
    show();
}

void HelperPage::injectStyle(const QByteArray &styleSheet)
{
    QWebEngineScript script;
    script.setSourceCode(styleScriptSource(styleSheet));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(true);
    m_view->page()->scripts().insert(script);
}

void HelperPage::load(const QUrl &url)
{
    m_view->load(url);
}

void HelperPage::back()
{
    m_view->back();
}

void HelperPage::forward()
{
    m_view->forward();
}

void HelperPage::setBackdrop(const QImage &backdrop)
{
    m_backdrop = backdrop;
    // It is the page area's picture: the window takes its size, which the overlay's embedding
    // gives it as well, and which a platform that embeds nothing (offscreen) has only from here.
    resize((QSizeF(backdrop.size()) / devicePixelRatioF()).toSize().expandedTo({1, 1}));
    update();
}

void HelperPage::runJavaScript(const QString &source, std::function<void(const QVariant &)> done)
{
    m_view->page()->runJavaScript(source, std::move(done));
}

void HelperPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(rect(), m_backdrop);
}

void HelperPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
}

void HelperPage::observe()
{
    QWebEnginePage *page = m_view->page();
    connect(page, &QWebEnginePage::titleChanged, this, &HelperPage::refreshNavigationState);
    connect(page, &QWebEnginePage::urlChanged, this, &HelperPage::refreshNavigationState);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        m_progress = 0;
        refreshNavigationState();
    });
    connect(page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        m_progress = progress;
        refreshNavigationState();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        m_loading = false;
        refreshNavigationState();
    });
    // The history has no signals of its own; its back and forward actions follow it.
    connect(page->action(QWebEnginePage::Back), &QAction::enabledChanged, this, &HelperPage::refreshNavigationState);
    connect(page->action(QWebEnginePage::Forward), &QAction::enabledChanged, this,
            &HelperPage::refreshNavigationState);
}

// Several engine signals can report one change (a load that ends at 100 %, a title set to
// the one it had), so only a state that differs from the last one is reported.
void HelperPage::refreshNavigationState()
{
    const QWebEnginePage *page = m_view->page();
    const WebNavigationState next{
        .title = page->title(),
        .url = page->url(),
        .loading = m_loading,
        .progress = m_progress,
        .secure = page->url().scheme() == QLatin1String("https"),
        .canGoBack = page->history()->canGoBack(),
        .canGoForward = page->history()->canGoForward(),
    };
    if (next == m_state)
        return;
    m_state = next;
    m_report(m_state);
}
