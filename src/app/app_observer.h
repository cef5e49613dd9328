#pragma once

#include "accounts/accounts_credentials.h"
#include "app/hotkey_dispatch.h"
#include "data/json_fetchable.h"
#include "data/load_gap.h"
#include "data/done_today.h"
#include "data/records.h"
#include "data/timeline.h"
#include "data/timeline_clock.h"
#include "data/timeline_renewal.h"
#include "input/keyboard_services.h"
#include "mainwindow/tabs.h"
#include "platform/desktop_notifier.h"
#include "platform/event_sound_player.h"
#include "platform/front_app_tracker.h"
#include "timers/reminders.h"
#include "web/web_view_store.h"

#include <QAction>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <optional>

class MainWindow;
class Preferences;
class SecureStore;
class SeamlessWindow;
class QWidget;

// Where the three remote sources live; the product reads them from the build.
struct DataSourceUrls {
    QString apiBaseUrl;
    QString eventsUrl;
    QString beastsUrl;

    static DataSourceUrls configured();
};

// The central state of the run: every data source, the day's timeline, the overlay's
// four windows and its state. Built once at start-up, while the API key may still be on its
// way; once the first frame is drawn and the key is in, it starts the load chain (account
// progress, then the schedule and the bestiary side by side),
// follows the application in front and the hotkeys, and lives until the process ends.
// A key saved later loads the account's progress again at once. Everything runs on the
// main thread.
class AppObserver : public QObject, public Overlay {
    Q_OBJECT
public:
    AppObserver(MainWindow &mainWindow, Preferences &preferences, SecureStore &secureStore,
                QNetworkAccessManager &network, const DataSourceUrls &urls = DataSourceUrls::configured());
    ~AppObserver() override;

    // Rebuilds the timeline from the held schedule and the events' progress; returns the
    // achievement ids that the active sections reference.
    IdList rebuildTimeline();

    // The application in front changed: remember it, rename the menu item, refresh the windows.
    void frontAppChanged(const FrontApp &app);
    // Whether the application in front is one the overlay belongs to.
    bool isAllowed() const override;
    // Adds the application in front to the allowed ones, or takes it out.
    void toggleApp();
    // Shows and hides the four windows from `visible` and `isAllowed`.
    void updateWindows() override;
    bool isVisible() const override { return visible; }
    void setVisible(bool shown) override { visible = shown; }

    void handleKeyUp(const KeyEvent &event) { m_hotkeys->handleKeyUp(event); }
    void toggleActionCam() { m_hotkeys->toggleActionCam(); }

    Preferences &preferences() { return m_preferences; }
    QNetworkAccessManager &network() { return m_network; }
    ClipboardManager &clipboardManager() { return m_keyboard->clipboardManager(); }
    const LayoutProbe &keyboardLayout() const { return m_keyboard->layout(); }
    const DataSourceUrls &urls() const { return m_urls; }
    const TimelineClock &clock() const { return m_clock; }
    const DoneToday &doneToday() const { return m_doneToday; }
    // Read from the secure store when first asked for (the menu, the accounts page), so the
    // first frame does not wait for the secret service.
    AccountsCredentials &credentials();

    // What the Timers and the Bestiary pages lack, and why; changes come with loadChainMoved.
    LoadGap timersGap() const;
    LoadGap bestiaryGap() const;

    std::optional<QString> curApp; // identifier of the front application
    bool visible = false;          // the overlay is toggled on
    QWidget *window = nullptr;     // the main overlay window
    SeamlessWindow *icon = nullptr;
    SeamlessWindow *emojiWindow = nullptr;
    SeamlessWindow *watchedEventsWindow = nullptr;

    JsonFetchable<EventsSection> eventsSections;
    Timeline eventsTimeline;
    JsonFetchable<BeastCategory> beasts;
    JsonFetchable<AchievementCompletition> eventsAchievementsCompletition; // written by the load chain
    JsonFetchable<AchievementCompletition> bestiaryCompletition;           // written by the load chain
    JsonFetchable<AchievementCompletition> allCompletedAchievements;
    JsonFetchable<QString> dailyCraft;
    JsonFetchable<QString> dailyBoss;
    JsonFetchable<QString> dailyChest;
    JsonFetchable<Raid> raids;
    JsonFetchable<AchievementCategory> weeklyFractals;
    QList<Achievement> weeklyFractalAchievements;
    JsonFetchable<Achievement> achievements;
    JsonFetchable<Account> account;
    WebViewStore webViewStore; // the browser tab's page, kept across tab switches
    QAction addAppMenuItem;
    Tabs tabs;

signals:
    // A link of the load chain has run: the progress, both narrowed lists, the timeline or
    // a gap may have changed.
    void loadChainMoved();
    // The overlay's first window has drawn its first frame: what it did not need may start.
    void firstFrameShown();

private:
    void startLoadChain();
    void loadAccountProgress();
    void accountProgressArrived(LoadGap gap);
    void askForProgressAgainIfWanted();
    void loadScheduleAndBestiary();
    void narrowEventsProgress();
    void narrowBestiaryProgress(const QList<BeastCategory> &categories);
    void buildIcon();
    void buildWindows();
    void toggleOverlay();
    QStringList allowedApps() const;

    Preferences &m_preferences;
    SecureStore &m_secureStore;
    std::optional<AccountsCredentials> m_credentials;
    QNetworkAccessManager &m_network;
    DataSourceUrls m_urls;
    TimelineClock m_clock = TimelineClock::system();
    TimelineRenewal m_timelineRenewal{eventsTimeline, m_clock, [this] { rebuildTimeline(); }};
    DesktopNotifier m_notifier;
    EventSoundPlayer m_sounds;
    DoneToday m_doneToday{m_network, m_urls.apiBaseUrl, m_preferences, m_clock, [this] { return isAllowed(); }};
    Reminders m_reminders{eventsTimeline, m_preferences, m_clock, m_notifier, m_sounds, &m_doneToday};
    FrontAppTracker m_frontApps;
    // Made once the corner icon is on screen.
    std::unique_ptr<KeyboardServices> m_keyboard;
    std::unique_ptr<HotkeyDispatch> m_hotkeys;
    FrontApp m_frontApp; // the last one reported
    LoadGap m_progressGap = LoadGap::Waiting;
    bool m_progressAskedAgain = false;
    bool m_documentsRequested = false;
    bool m_scheduleHandled = false;
    bool m_bestiaryHandled = false;
};
