#pragma once

#include <QWidget>

class WebViewStore;

// A thin accent bar that fills with the load progress of a store's page while it loads,
// and shows nothing otherwise. It lets the pointer through to what lies below.
class PageLoadBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int thickness = 2;

    explicit PageLoadBar(WebViewStore &store, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WebViewStore &m_store;
};
