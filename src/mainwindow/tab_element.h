#pragma once

#include <QAbstractButton>

class NotificationBadge;
class Tabs;

// One button of the main window's tab column. The selected tab is drawn joined to the page.
class TabElement : public QAbstractButton {
    Q_OBJECT
public:
    TabElement(const QString &image, const QString &text, int position, Tabs &tabs, QWidget *parent = nullptr);

    int position() const { return m_position; }
    // The "!" badge at the bottom-trailing corner, or nothing.
    void setBadge(NotificationBadge *badge);
    NotificationBadge *badge() const { return m_badge; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isSelected() const;

    QString m_image;
    int m_position;
    Tabs &m_tabs;
    NotificationBadge *m_badge = nullptr;
};
