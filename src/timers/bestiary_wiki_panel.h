#pragma once

#include <QWidget>

class QLabel;
class WebViewStore;

// The bestiary's wiki page over the list: a heading band with a back button and the
// race's name, then the page, on the dark full-size backdrop.
class BestiaryWikiPanel : public QWidget {
    Q_OBJECT
public:
    explicit BestiaryWikiPanel(WebViewStore &store, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

signals:
    void backClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
};
