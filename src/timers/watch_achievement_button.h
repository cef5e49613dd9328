#pragma once

#include "timers/watched_events.h"

#include <QAbstractButton>

struct Event;

// The watch toggle of a timers card: pressing it adds the event's name to the watched
// list, or removes the first copy of it. Every card of that name follows at once.
class WatchAchievementButton : public QAbstractButton {
    Q_OBJECT
public:
    WatchAchievementButton(const Event &event, Preferences &preferences, QWidget *parent = nullptr);

    bool isWatched() const { return m_watched; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The orange glow of a watched event rises far above the button, so the card behind it
    // paints it, from the middle of the button's bottom edge.
    static void paintGlow(QPainter &painter, const QPointF &bottomCentre);

signals:
    void watchedChanged(bool watched);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showStored();

    QString m_name;
    WatchedEvents m_watchedEvents;
    bool m_watched = false;
};
