#include "platform/event_sound_player.h"

#include <canberra.h>

struct EventSoundPlayer::Context {
    ca_context *context = nullptr;
    int openResult = CA_SUCCESS;

    // Opened on the playing thread at the first sound, so a run that plays none never opens a driver.
    int open()
    {
        if (context || openResult != CA_SUCCESS)
            return openResult;
        openResult = ca_context_create(&context);
        if (openResult == CA_SUCCESS) {
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Kettlewick", CA_PROP_APPLICATION_ID,
                                    "morrowfen.Kettlewick", CA_PROP_APPLICATION_ICON_NAME, "morrowfen.Kettlewick",
                                    nullptr);
        }
        return openResult;
    }
};

EventSoundPlayer::EventSoundPlayer(QObject *parent) : QObject(parent), m_context(std::make_unique<Context>())
{
    m_thread.setMaxThreadCount(1);
}

EventSoundPlayer::~EventSoundPlayer()
{
    m_thread.waitForDone();
    if (m_context->context)
        ca_context_destroy(m_context->context);
}

void EventSoundPlayer::play(const QString &soundName)
{
    m_thread.start([this, soundName] {
        int result = m_context->open();
        if (result == CA_SUCCESS) {
            result = ca_context_play(m_context->context, 0, CA_PROP_EVENT_ID, soundName.toUtf8().constData(),
                                     CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
        }
        // Emitted from the playing thread, so receivers on the main thread get it queued.
        emit finished(soundName, result == CA_SUCCESS ? QString() : QString::fromUtf8(ca_strerror(result)));
    });
}
