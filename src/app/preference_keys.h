#pragma once

#include "build_config.h"

#include <QStringList>

// A settings key with its value type and the default a reader gets while it is absent.
template <typename T>
struct Setting {
    const char *key;
    T defaultValue;
};

// Every plain setting of the application, in the order of the views that own them.
// "events.watching" holds JSON text; "emoji.<id>.time" and image URLs are keyed at run time.
namespace Settings {

inline const Setting<QString> apiKey{"api.key", {}}; // lives in the secure store
inline const Setting<QStringList> enabledApps{
    "apps.enabled", {"net.arena.Guild-Wars-2", "morrowfen.Kettlewick", "com.nvidia.gfnpc.mall"}};
inline const Setting<QString> windowToggleEvent{"general.windowToggleEvent", " "};
inline const Setting<QString> windowToggleSecondaryEvent{"general.windowToggleSecondaryEvent", " "};
inline const Setting<QString> actionCamToggleEvent{"general.actionCamToggleEvent", " "};
inline const Setting<bool> pasteClipboard{"general.pasteClipoard", false};
inline const Setting<bool> enableEmojiCommands{"general.enableEmojiCommands", false};
// One default for the toggle and the chat-link button, so what the toggle shows is what happens.
inline const Setting<bool> enableChatLinkReturnKey{"general.enableChatLinkReturnKey", true};

inline const Setting<bool> timerIsTimer{"timer.isTimer", false};
inline const Setting<bool> timerIsEvent{"timer.isEvent", true};
inline const Setting<bool> timerHasGuaranteedItems{"timer.hasGuaranteedItems", false};
inline const Setting<bool> timerDropsItems{"timer.dropsItems", false};
inline const Setting<bool> timerHasAchievements{"timer.hasAchievements", false};
inline const Setting<bool> timerDropsCollectionsItems{"timer.dropsCollectionsItems", false};
inline const Setting<bool> timerIsSpecialEvent{"timer.isSpecialEvent", false};
inline const Setting<double> timerWindowDuration{"timer.windowDuration", 3.0};            // hours
inline const Setting<double> timerWatchedWindowDuration{"timer.watchedWindowDuration", 3.0}; // minutes

// When a watched event is announced: "off", "gathering", "start" or "both".
inline const Setting<QString> timerRemindMe{"timer.remindMe", "gathering"};
inline const Setting<bool> timerPlaySound{"timer.playSound", true};
inline const Setting<bool> timerHideDoneToday{"timer.hideDoneToday", false};

inline const Setting<QString> watchedEvents{"events.watching", {}};
// The reminders already given, as JSON text, so that a restart gives none of them again.
inline const Setting<QString> announcedReminders{"reminders.announced", {}};
// How long the web helper outlives the last web page on screen, so closing the window gives its memory back.
inline const Setting<double> webHelperExitDelay{"web.helperExitDelay", 30.0}; // seconds
// The maker's feedback token is a key: its value comes from the build, never from code.
inline const Setting<QString> feedbackToken{"feedback.token", BuildConfig::defaultFeedbackToken};

} // namespace Settings
