#pragma once

#include "platform/key_stroke.h"

#include <QHash>
#include <QObject>

class LayoutProbe;

// Reports every key release delivered to this application's windows, with the modifiers held
// when the key went down, and hands the event on unchanged.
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
    QHash<quint32, quint32> m_modifiersAtPress; // by native key code
};
