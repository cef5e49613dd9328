#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class WebViewStore;

// Places a store's web view in a layout: the helper's window once it is there, or a
// one-line notice with a reload button when the helper has crashed. The view stays the
// store's: when this widget goes, the view (its page and history with it) is handed back.
// What this widget's window shows behind it becomes the page's backdrop.
class WebView : public QWidget {
    Q_OBJECT
public:
    static inline const QString crashNotice = QStringLiteral("The web page stopped working.");

    explicit WebView(WebViewStore &store, QWidget *parent = nullptr);
    ~WebView() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildNotice();
    void place();
    void handBack();
    void sendBackdrop();

    WebViewStore &m_store;
    QPointer<QWidget> m_placed;
    QWidget *m_notice = nullptr; // made with the first crash
    QTimer m_backdropTimer;
};
