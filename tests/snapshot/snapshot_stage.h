#pragma once

#include <QWidget>

// A dark, game-like landscape behind the snapshot, so that translucent panels read as
// they will over the game.
class SnapshotStage : public QWidget {
    Q_OBJECT
public:
    SnapshotStage(QWidget *subject, const QSize &size);

    QWidget *subject() const { return m_subject; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_subject;
};
