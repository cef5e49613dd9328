#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class NotificationBadge;
class Preferences;
class QLabel;
class Tabs;
class TabElement;

// The main window's content: the title bar, the column of seven tabs and the page of the
// selected tab. Pages come from the factory, so this frame knows none of them. All of it is
// made when the view is shown, as a player may never open the main window, and let go once it
// has been hidden for the web helper's exit delay. The accessors answer while it is made.
class ContentView : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *(int index)>;

    struct TabDefinition {
        const char *title;
        const char *image;
    };
    static const QList<TabDefinition> &tabDefinitions();

    ContentView(Tabs &tabs, Preferences &preferences, PageFactory pageFactory, std::function<void()> close,
                QWidget *parent = nullptr);

    QWidget *page() const { return m_page; }
    QString titleText() const; // the title bar's texts, as shown
    NotificationBadge *settingsBadge() const { return m_settingsBadge; }
    QWidget *closeButton() const { return m_closeButton; }
    TabElement *tab(int index) const { return m_tabElements.value(index); }

signals:
    // The content has been let go of, after the window was hidden for the exit delay.
    void released();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A press on the frame, not on a control, drags the borderless window.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void build();
    void release();
    void placeLogo();
    QWidget *buildTitleBar();
    QWidget *buildTabColumn();
    void showSelectedPage();
    void refreshTitle();
    void refreshBadge();

    Tabs &m_tabs;
    Preferences &m_preferences;
    PageFactory m_pageFactory;
    std::function<void()> m_close;
    QTimer m_releaseTimer;
    QLabel *m_pageTitle = nullptr;
    QLabel *m_hotkey = nullptr;
    QWidget *m_closeButton = nullptr;
    QWidget *m_pageFrame = nullptr;
    QWidget *m_page = nullptr;
    int m_pageIndex = -1;
    QList<TabElement *> m_tabElements;
    NotificationBadge *m_settingsBadge = nullptr;
    QLabel *m_logo = nullptr;
};
