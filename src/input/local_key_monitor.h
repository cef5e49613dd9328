#pragma once

#include "platform/key_stroke.h"

#include <QObject>

class LayoutProbe;

// Reports every key release delivered to this application's windows and hands the event on
// unchanged.
class LocalKeyMonitor : public QObject {
    Q_OBJECT
public:
    explicit LocalKeyMonitor(const LayoutProbe &layout, QObject *parent = nullptr);

signals:
    void keyReleased(const KeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LayoutProbe &m_layout;
};
