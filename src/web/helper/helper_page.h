#pragma once

#include "web/web_navigation_state.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QWebEngineView;

// One web view of the overlay's, in a top-level window of its own that the overlay embeds
// in its page area: the page drawn without a background of its own over the picture of
// what lies behind it in the overlay, restyled by the scripts it is given, its navigation
// state reported change by change.
class HelperPage : public QWidget {
    Q_OBJECT
public:
    explicit HelperPage(std::function<void(const WebNavigationState &)> report);

    void injectStyle(const QByteArray &styleSheet);
    void load(const QUrl &url);
    void back();
    void forward();
    void setBackdrop(const QImage &backdrop);
    void runJavaScript(const QString &source, std::function<void(const QVariant &)> done);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void observe();
    void refreshNavigationState();

    std::function<void(const WebNavigationState &)> m_report;
    QWebEngineView *m_view;
    QImage m_backdrop;
    WebNavigationState m_state;
    bool m_loading = false;
    int m_progress = 0;
};
