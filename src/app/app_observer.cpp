#include "app/app_observer.h"

#include "app/frame_autosave.h"
#include "app/main_pages.h"
#include "app/preferences.h"
#include "build_config.h"
#include "data/timeline_clock.h"
#include "input/emoji_commands.h"
#include "mainwindow/content_view.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menu_icon.h"
#include "timers/watched_events_view.h"
#include "platform/app_identity.h"
#include "ui/seamless_window.h"
#include "web/web_helper_client.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

const QString accountAchievementsPath = QStringLiteral("/v2/account/achievements");

// Authenticated sources read the key at every fetch, so a key entered later is used next time.
std::function<QString()> apiKeyOf(const Preferences &preferences)
{
    return [&preferences] { return preferences.apiKey(); };
}

// The records of `completions` whose achievement is among `ids`, in the order of `completions`.
QList<AchievementCompletition> completionsAmong(const QList<AchievementCompletition> &completions, const IdList &ids)
{
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    QList<AchievementCompletition> kept;
    for (const AchievementCompletition &completion : completions) {
        if (wanted.contains(completion.id))
            kept.append(completion);
    }
    return kept;
}

// Runs `work` once, when `window` has drawn its first frame; at the next turn of the event
// loop when it is not on screen, and a second at the latest should it never be exposed.
void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    constexpr int latestMs = 1000;
    const auto once = [done = std::make_shared<bool>(false), work = std::move(work)] {
        if (!std::exchange(*done, true))
            work();
    };
    class FirstExpose : public QObject {
    public:
        FirstExpose(QWindow *window, std::function<void()> work) : QObject(window), m_work(std::move(work)) {}

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The frame is drawn while the exposure is handled; the work follows it.
            if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                QTimer::singleShot(0, watched, m_work);
                watched->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_work;
    };
    const bool onScreen = window->isVisible() && window->windowHandle();
    QTimer::singleShot(onScreen ? latestMs : 0, window, once);
    if (onScreen)
        window->windowHandle()->installEventFilter(new FirstExpose(window->windowHandle(), once));
}

} // namespace

DataSourceUrls DataSourceUrls::configured()
{
    return {QString::fromUtf8(BuildConfig::apiBaseUrl), QString::fromUtf8(BuildConfig::eventsUrl),
            QString::fromUtf8(BuildConfig::beastsUrl)};
}

AppObserver::AppObserver(MainWindow &mainWindow, Preferences &preferences, SecureStore &secureStore,
                         QNetworkAccessManager &network, const DataSourceUrls &urls)
    : eventsSections(network, urls.eventsUrl, false, true, {}),
      beasts(network, urls.beastsUrl, false, true, {}),
      eventsAchievementsCompletition(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      bestiaryCompletition(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      allCompletedAchievements(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      dailyCraft(network, urls.apiBaseUrl + "/v2/dailycrafting", false, true, {}),
      dailyBoss(network, urls.apiBaseUrl + "/v2/worldbosses", false, true, {}),
      dailyChest(network, urls.apiBaseUrl + "/v2/mapchests", false, true, {}),
      raids(network, urls.apiBaseUrl + "/v2/raids?ids=all", false, true, {}),
      weeklyFractals(network, urls.apiBaseUrl + "/v2/achievements/categories?ids=261", false, true, {}),
      achievements(network, urls.apiBaseUrl + "/v2/achievements", false, true, {}),
      account(network, urls.apiBaseUrl + "/v2/account", true, false, apiKeyOf(preferences)),
      addAppMenuItem(QStringLiteral("Allow on application")),
      m_preferences(preferences),
      m_secureStore(secureStore),
      m_network(network),
      m_urls(urls)
{
    // The corner icon first: the first window on screen needs nothing else.
    buildIcon();
    m_keyboard = std::make_unique<KeyboardServices>(
        m_frontApps, [this](const QString &identifier) { return allowedApps().contains(identifier); });
    m_hotkeys = std::make_unique<HotkeyDispatch>(preferences, m_keyboard->clipboardManager(), *this);
    connect(&addAppMenuItem, &QAction::triggered, this, &AppObserver::toggleApp);
    WebHelperClient::shared().setExitDelay(
        std::chrono::milliseconds(qRound64(m_preferences.value(Settings::webHelperExitDelay) * 1000)));

    window = &mainWindow;
    SeamlessWindow::styleAsOverlay(mainWindow, false);
    auto *content = new ContentView(
        tabs, m_preferences, [this](int index) { return buildMainPage(*this, index); },
        [this] {
            visible = false;
            updateWindows();
        });
    connect(content, &ContentView::released, &mainWindow, &MainWindow::releaseSurface);
    auto *layout = new QVBoxLayout(&mainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    buildWindows();
    connect(m_keyboard.get(), &KeyboardServices::keyReleased, this, &AppObserver::handleKeyUp);
    // The first request may load TLS: the overlay's first frame does not wait for it, nor
    // for the key, which may still be on its way.
    afterFirstFrame(icon, [this] {
        emit firstFrameShown();
        if (!m_preferences.isLoadingSecrets())
            startLoadChain();
        else
            connect(&m_preferences, &Preferences::secretsLoaded, this, &AppObserver::startLoadChain,
                    Qt::SingleShotConnection);
    });
}

AppObserver::~AppObserver()
{
    // The windows go before the services their views hold on to.
    delete watchedEventsWindow;
    delete emojiWindow;
    delete icon;
}

AccountsCredentials &AppObserver::credentials()
{
    if (!m_credentials)
        m_credentials.emplace(m_secureStore);
    return *m_credentials;
}

IdList AppObserver::rebuildTimeline()
{
    return eventsTimeline.rebuild(eventsSections.array, eventsAchievementsCompletition.array, m_preferences, m_clock);
}

// Each link is the completion of the fetch before it, so the order holds without any locking.
void AppObserver::startLoadChain()
{
    // A key saved on the API key page has been verified: its progress shows at once.
    connect(&m_preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == Settings::apiKey.key)
            loadAccountProgress();
    });
    loadAccountProgress();
}

// Link 1. Without a key, or without an answer, it goes on with no progress: the embedded
// schedule and the bestiary still load, and every achievement counts as pending. A refused
// key stops the chain here.
void AppObserver::loadAccountProgress()
{
    // One fetch at a time, or the two would mix their counts and the later one never
    // complete: a key saved while one is out is asked for once it is back.
    if (allCompletedAchievements.activeRequests() > 0) {
        m_progressAskedAgain = true;
        return;
    }
    allCompletedAchievements.array.clear();
    if (!JsonFetch::isUsableKey(m_preferences.apiKey())) {
        accountProgressArrived(LoadGap::NoApiKey);
        return;
    }
    m_progressGap = LoadGap::Waiting;
    emit loadChainMoved();
    allCompletedAchievements.fetch(
        {},
        [this](const QList<AchievementCompletition> &completions) {
            accountProgressArrived(allCompletedAchievements.lastFailure() ? LoadGap::NoAnswer : LoadGap::None);
            askForProgressAgainIfWanted();
            return completions;
        },
        [this](const JsonFetch::Failure &failure) {
            m_progressGap = failure.kind == JsonFetch::Failure::Kind::HttpStatus ? LoadGap::KeyRefused : LoadGap::NoAnswer;
            emit loadChainMoved();
            askForProgressAgainIfWanted();
        });
}

void AppObserver::askForProgressAgainIfWanted()
{
    // After the fetcher has taken the completion's result, so the new fetch starts clean.
    if (std::exchange(m_progressAskedAgain, false))
        QMetaObject::invokeMethod(this, &AppObserver::loadAccountProgress, Qt::QueuedConnection);
}

// The first arrival loads the documents, which narrow the progress as they come in; a later
// one narrows it against the documents already held.
void AppObserver::accountProgressArrived(LoadGap gap)
{
    m_progressGap = gap;
    // What the account has done today follows its progress, also when a key is saved.
    m_doneToday.fetch();
    if (!m_documentsRequested) {
        m_documentsRequested = true;
        loadScheduleAndBestiary();
    } else {
        if (m_scheduleHandled)
            narrowEventsProgress();
        if (m_bestiaryHandled)
            narrowBestiaryProgress(beasts.array);
    }
    emit loadChainMoved();
}

void AppObserver::loadScheduleAndBestiary()
{
    eventsSections.array.clear();
    eventsSections.fetch(
        {},
        [this](const QList<EventsSection> &sections) {
            m_scheduleHandled = true;
            narrowEventsProgress();
            emit loadChainMoved();
            return sections;
        },
        [this](const JsonFetch::Failure &) {
            m_scheduleHandled = true;
            emit loadChainMoved();
        });
    beasts.array.clear();
    beasts.fetch(
        {},
        [this](const QList<BeastCategory> &categories) {
            m_bestiaryHandled = true;
            narrowBestiaryProgress(categories);
            emit loadChainMoved();
            return categories;
        },
        [this](const JsonFetch::Failure &) {
            m_bestiaryHandled = true;
            emit loadChainMoved();
        });
}

LoadGap AppObserver::timersGap() const
{
    if (!eventsSections.array.isEmpty())
        return LoadGap::None;
    if (m_progressGap == LoadGap::KeyRefused)
        return LoadGap::KeyRefused; // the chain stopped before the schedule
    return m_scheduleHandled ? LoadGap::NoAnswer : LoadGap::Waiting;
}

LoadGap AppObserver::bestiaryGap() const
{
    if (m_progressGap != LoadGap::None)
        return m_progressGap;
    if (!beasts.array.isEmpty())
        return LoadGap::None;
    return m_bestiaryHandled ? LoadGap::NoAnswer : LoadGap::Waiting;
}

// The first rebuild names the events' achievements; the second filters with their progress.
void AppObserver::narrowEventsProgress()
{
    const IdList referenced = rebuildTimeline();
    eventsAchievementsCompletition.array = completionsAmong(allCompletedAchievements.array, referenced);
    rebuildTimeline();
}

void AppObserver::narrowBestiaryProgress(const QList<BeastCategory> &categories)
{
    IdList unlocks;
    for (const BeastCategory &category : categories) {
        for (const BeastRace &race : category.races) {
            if (race.unlock)
                unlocks.append(*race.unlock);
        }
    }
    bestiaryCompletition.array = completionsAmong(allCompletedAchievements.array, unlocks);
}

void AppObserver::buildIcon()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal screenHeight = screen ? screen->geometry().height() : 0;
    auto *menuIcon = new MenuIcon(m_preferences, [this] { toggleOverlay(); });
    // A click that activated the icon would hand the focus straight back to the game and so
    // close the menu it opened; the keyboard stays with the game either way.
    icon = new SeamlessWindow(menuIcon, true, true, QRectF(0, screenHeight - MenuIcon::side, MenuIcon::side, MenuIcon::side));
}

void AppObserver::buildWindows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal screenHeight = screen ? screen->geometry().height() : 0;

    // The strip sizes its window to its buttons, anchored to the bottom-leading corner.
    auto *strip = new EmojiCommands(clipboardManager(), m_preferences);
    // Clicked, it would take the focus while the command is already being typed into the game,
    // and the window manager may move it in the middle of the command.
    emojiWindow = new SeamlessWindow(strip, true, true, QRectF(0, 0, 0, 0));
    const auto fitStrip = [this, strip, screenHeight] {
        // Both layouts first, or the window keeps the strip's old size as its minimum and never shrinks.
        strip->layout()->activate();
        emojiWindow->layout()->activate();
        const QSize size = strip->sizeHint().expandedTo({1, 1});
        emojiWindow->setGeometry(SeamlessWindow::screenGeometry(QRectF(QPointF(0, 0), size), int(screenHeight)));
    };
    // Buttons added to a shown strip are shown, and so measured, only at the next turn of the event loop.
    connect(strip, &EmojiCommands::contentSizeChanged, emojiWindow, fitStrip, Qt::QueuedConnection);
    fitStrip();

    connect(&m_frontApps, &FrontAppTracker::frontAppChanged, this, &AppObserver::frontAppChanged);
    frontAppChanged(m_frontApps.current());

    auto *watched = new WatchedEventsView(eventsTimeline, m_preferences, m_clock, &m_doneToday);
    watchedEventsWindow = new SeamlessWindow(watched, true, false, QRectF(0, 0, 250, 60));
    watchedEventsWindow->setMovableByBackground(true);
    watchedEventsWindow->setVacant(watched->isEmpty());
    connect(watched, &WatchedEventsView::emptinessChanged, watchedEventsWindow, &SeamlessWindow::setVacant);
    auto *autosave = new FrameAutosave(*watchedEventsWindow, QStringLiteral("WatchedEvents"), m_preferences);
    if (!autosave->restore() && screen)
        watchedEventsWindow->move(screen->geometry().center() - watchedEventsWindow->rect().center());
    // Shown now only if the overlay would show it.
    updateWindows();
}

QStringList AppObserver::allowedApps() const
{
    return m_preferences.value(Settings::enabledApps);
}

void AppObserver::frontAppChanged(const FrontApp &app)
{
    curApp = app.identifier;
    const QString name = app.displayName.isEmpty() ? app.identifier : app.displayName;
    addAppMenuItem.setText((isAllowed() ? QStringLiteral("Disable on ") : QStringLiteral("Enable on ")) + name);
    m_frontApp = app;
    updateWindows();
}

bool AppObserver::isAllowed() const
{
    QStringList allowed = allowedApps();
    if (m_preferences.strings(Settings::enabledApps.key).isEmpty()) {
        // The list is never left empty: the defaults come back the moment it is read.
        allowed = Settings::enabledApps.defaultValue;
        m_preferences.setStrings(Settings::enabledApps.key, allowed);
    }
    return allowed.contains(curApp.value_or(QString()));
}

void AppObserver::toggleApp()
{
    QStringList allowed = allowedApps();
    if (isAllowed())
        allowed.removeOne(curApp.value_or(QString()));
    else if (curApp)
        allowed.append(*curApp);
    m_preferences.setStrings(Settings::enabledApps.key, allowed);
    frontAppChanged(m_frontApp);
}

void AppObserver::updateWindows()
{
    const auto show = [](QWidget *shown) {
        if (shown) {
            shown->show();
            shown->raise();
        }
    };
    const auto hide = [](QWidget *hidden) {
        if (hidden)
            hidden->hide();
    };
    if (!isAllowed()) {
        for (QWidget *overlayWindow : {static_cast<QWidget *>(icon), window, static_cast<QWidget *>(emojiWindow),
                                       static_cast<QWidget *>(watchedEventsWindow)})
            hide(overlayWindow);
        return;
    }
    show(icon);
    show(emojiWindow);
    if (visible) {
        show(window);
        hide(watchedEventsWindow);
    } else {
        hide(window);
        show(watchedEventsWindow);
        // The keyboard goes back to the game while the floating windows stay on screen.
        m_keyboard->focusHandback().handBack(FocusTarget::otherApplication, {});
    }
}

void AppObserver::toggleOverlay()
{
    visible = !visible;
    updateWindows();
}
