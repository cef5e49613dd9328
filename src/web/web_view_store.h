#pragma once

#include "web/web_navigation_state.h"
#include "web/web_protocol.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QImage;
class QWidget;
class QWindow;

// Owns one web view: keeps it transparent, loads URLs into it, restyles every page it
// loads with the wiki stylesheet, and announces changes of its navigation state.
// The view lives in the web helper process; the store holds what the overlay knows of it
// (its window, made into a widget for the layouts, and its navigation state) and opens it
// on first use, so a store costs next to nothing until a page is wanted. When the helper
// ends and starts again, the view comes back with the same styling at the same address.
class WebViewStore : public QObject {
    Q_OBJECT
public:
    static inline const QString wikiStyleSheet = QStringLiteral(":/web/wiki.css");

    explicit WebViewStore(const QString &styleSheetPath = wikiStyleSheet, QObject *parent = nullptr);
    ~WebViewStore() override;

    // Whether a page was ever asked for.
    bool hasPage() const { return m_opened; }
    const WebNavigationState &navigationState() const { return m_navigationState; }
    // The view's window as a widget, once the helper has made it; a WebView places it.
    QWidget *viewWidget() const { return m_viewWidget; }
    // The helper holding the view ended by itself; WebHelperClient::reload() brings it back.
    bool hasCrashed() const;

    // Does nothing for a string that is not an absolute URL.
    void loadUrl(const QString &url);
    // Adds one more copy of the styling script; pages loaded from now on run it.
    void injectStyle();
    void back();
    void forward();
    // Opens the view again in a helper that ended since, as it was.
    void reopen();
    // The picture behind the page, which shows through its transparent parts.
    void setBackdrop(const QImage &backdrop);
    // Runs a script in the page's main frame; `done` gets its value.
    void runJavaScript(const QString &source, std::function<void(const QVariant &)> done);
    // A page area showing the view came on screen or went; the helper lives while one is shown.
    void setShown(bool shown);
    // The page as it shows, with its backdrop.
    void grab(std::function<void(const QImage &)> done);

signals:
    // Once for every change of navigationState().
    void changed();
    // viewWidget() or hasCrashed() changed.
    void viewChanged();

private:
    void open();
    void restore();
    void send(WebProtocol::MessageType type, const QVariantList &arguments = {});
    void receive(const WebProtocol::Message &message);
    void embed(quint64 windowId);
    void dropView();

    QString m_styleSheetPath;
    quint32 m_view;
    bool m_opened = false; // a page was asked for: the view opens with every helper start
    bool m_open = false;   // the current helper holds the view
    int m_styleCount = 0;
    int m_shownAreas = 0;
    QString m_requestedUrl;
    QByteArray m_backdrop;
    WebNavigationState m_navigationState;
    QPointer<QWindow> m_viewWindow; // the helper's window, inside m_viewWidget
    QPointer<QWidget> m_viewWidget;
    quint32 m_nextRequest = 1;
    QHash<quint32, std::function<void(const QVariant &)>> m_scriptAnswers;
    QHash<quint32, std::function<void(const QImage &)>> m_pictureAnswers;
};
