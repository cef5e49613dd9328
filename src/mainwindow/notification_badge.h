#pragma once

#include <QWidget>

// The red badge ("!") that tells the user something needs their attention.
class NotificationBadge : public QWidget {
    Q_OBJECT
public:
    explicit NotificationBadge(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setOpacity(qreal opacity);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    qreal m_opacity = 1.0;
};
