#include "app/main_pages.h"

#include "app/app_observer.h"
#include "mainwindow/content_view.h"
#include "ui/remote_image.h"
#include "settings/settings_view.h"
#include "support/support_view.h"
#include "timers/bestiary.h"
#include "timers/timers.h"
#include "translators/translator_view.h"
#include "web/game_updates_view.h"
#include "web/internet.h"

namespace {

enum Page { home, timers, translator, bestiary, internet, support, settings };

// Shows the load chain's state on an open page now and after each of its later links, so
// progress from a key saved meanwhile reaches the page without reopening it.
template <typename Show>
void followLoadChain(AppObserver &appObserver, QWidget *page, Show show)
{
    show();
    QObject::connect(&appObserver, &AppObserver::loadChainMoved, page, show);
}

} // namespace

QWidget *buildMainPage(AppObserver &appObserver, int index)
{
    switch (index) {
    case translator:
        return new TranslatorView;
    case bestiary: {
        auto *page = new Bestiary(appObserver.beasts.array, completionsById(appObserver.bestiaryCompletition.array),
                                  RemoteImageSources{appObserver.network(), appObserver.preferences()});
        followLoadChain(appObserver, page, [&appObserver, page] {
            page->showProgress(appObserver.beasts.array, completionsById(appObserver.bestiaryCompletition.array),
                               appObserver.bestiaryGap());
        });
        return page;
    }
    case internet:
        return new Internet(appObserver.webViewStore);
    case support:
        return new Support(appObserver.clipboardManager(), appObserver.network(), appObserver.preferences());
    case settings:
        return new SettingsView(SettingsServices{appObserver.preferences(), appObserver.keyboardLayout(),
                                                 appObserver.network(), appObserver.credentials(),
                                                 appObserver.clipboardManager(),
                                                 [&appObserver] { appObserver.rebuildTimeline(); },
                                                 appObserver.urls().apiBaseUrl});
    case timers: {
        auto *page = new Timers(appObserver.eventsTimeline, completionsById(appObserver.eventsAchievementsCompletition.array),
                                TimerCardServices{appObserver.preferences(), appObserver.clipboardManager(), appObserver.network(),
                                                  &appObserver.doneToday()},
                                appObserver.clock());
        followLoadChain(appObserver, page, [&appObserver, page] {
            page->showProgress(completionsById(appObserver.eventsAchievementsCompletition.array), appObserver.timersGap());
        });
        return page;
    }
    default:
        return new GameUpdatesView;
    }
}
