#pragma once

#include <QWidget>

#include <functional>

class ImageButton;
class NotificationBadge;
class Preferences;

// The overlay's on-screen switch in the corner of the screen: a press shows or hides the
// main window; a "!" badge says that no API key is set yet.
class MenuIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 32;

    MenuIcon(Preferences &preferences, std::function<void()> toggleOverlay, QWidget *parent = nullptr);

    ImageButton *button() const { return m_button; }
    NotificationBadge *badge() const { return m_badge; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    Preferences &m_preferences;
    ImageButton *m_button;
    NotificationBadge *m_badge;
};
