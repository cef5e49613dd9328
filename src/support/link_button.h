#pragma once

#include <QAbstractButton>
#include <QUrl>

// A text link in the accent colour that opens its address in the default browser.
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    LinkButton(const QString &title, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QUrl m_url;
};
