#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

class Preferences;
class QWidget;

// Keeps a window where the user left it: restores its saved frame at start (when the frame
// is still on a screen, fitted to it) and saves every move, once the move has settled.
class FrameAutosave : public QObject {
    Q_OBJECT
public:
    // "window.<name>.frame" holds the frame as "x y width height".
    FrameAutosave(QWidget &window, const QString &name, Preferences &preferences);

    // Moves the window to its saved frame; false when there is none to use.
    bool restore();

    // The saved frame made to fit the screen it lies on most: no larger than that screen
    // and wholly on it. Nothing for a frame that is on no screen or has no area.
    static std::optional<QRect> fittedToScreens(qint64 x, qint64 y, qint64 width, qint64 height,
                                                const QList<QRect> &screens);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    QWidget &m_window;
    QString m_key;
    Preferences &m_preferences;
    QTimer m_settle;
};
