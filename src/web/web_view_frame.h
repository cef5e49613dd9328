#pragma once

#include <QWidget>

class PageLoadBar;
class WebView;
class WebViewStore;

// A store's web view as the browser and the home tab show it: a thin shade along the top
// and leading edges that fades out towards the far ends, a dark veil on the leading side
// behind transparent pages, and the load progress along the top while a page loads.
class WebViewFrame : public QWidget {
    Q_OBJECT
public:
    explicit WebViewFrame(WebViewStore &store, QWidget *parent = nullptr);

    PageLoadBar *loadBar() const { return m_loadBar; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_edgeShade;
    PageLoadBar *m_loadBar;
};
