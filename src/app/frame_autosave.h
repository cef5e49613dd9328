#pragma once

#include <QObject>
#include <QTimer>

class Preferences;
class QWidget;

// Keeps a window where the user left it: restores its saved frame at start (when the frame
// is still on a screen) and saves every move, once the move has settled.
class FrameAutosave : public QObject {
    Q_OBJECT
public:
    // "window.<name>.frame" holds the frame as "x y width height".
    FrameAutosave(QWidget &window, const QString &name, Preferences &preferences);

    // Moves the window to its saved frame; false when there is none to use.
    bool restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    QWidget &m_window;
    QString m_key;
    Preferences &m_preferences;
    QTimer m_settle;
};
