#include "platform/event_sound_player.h"

#include <canberra.h>
#include <dlfcn.h>

namespace {

// libcanberra and the sound codecs it brings along load at the first sound, so a start-up
// spends nothing on them.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_strerror) describe = nullptr;

    // Null when the library is not installed.
    static const Canberra *load()
    {
        static const Canberra library = [] {
            Canberra loaded;
            void *handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return loaded;
            loaded.create = reinterpret_cast<decltype(create)>(dlsym(handle, "ca_context_create"));
            loaded.changeProps = reinterpret_cast<decltype(changeProps)>(dlsym(handle, "ca_context_change_props"));
            loaded.play = reinterpret_cast<decltype(play)>(dlsym(handle, "ca_context_play"));
            loaded.destroy = reinterpret_cast<decltype(destroy)>(dlsym(handle, "ca_context_destroy"));
            loaded.describe = reinterpret_cast<decltype(describe)>(dlsym(handle, "ca_strerror"));
            if (!loaded.create || !loaded.changeProps || !loaded.play || !loaded.destroy || !loaded.describe)
                loaded.create = nullptr;
            return loaded;
        }();
        return library.create ? &library : nullptr;
    }
};

} // namespace

struct EventSoundPlayer::Context {
    const Canberra *library = nullptr;
    ca_context *context = nullptr;
    int openResult = CA_SUCCESS;

    // Opened on the playing thread at the first sound, so a run that plays none never opens a driver.
    int open()
    {
        if (context || openResult != CA_SUCCESS)
            return openResult;
        library = Canberra::load();
        if (!library)
            return openResult = CA_ERROR_NOTAVAILABLE;
        openResult = library->create(&context);
        if (openResult == CA_SUCCESS) {
            library->changeProps(context, CA_PROP_APPLICATION_NAME, "Kettlewick", CA_PROP_APPLICATION_ID,
                                 "morrowfen.Kettlewick", CA_PROP_APPLICATION_ICON_NAME, "morrowfen.Kettlewick",
                                 nullptr);
        }
        return openResult;
    }

    QString describe(int result) const
    {
        if (result == CA_SUCCESS)
            return {};
        return library ? QString::fromUtf8(library->describe(result))
                       : QStringLiteral("the sound library libcanberra is not installed");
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
        m_context->library->destroy(m_context->context);
}

void EventSoundPlayer::play(const QString &soundName)
{
    m_thread.start([this, soundName] {
        int result = m_context->open();
        if (result == CA_SUCCESS) {
            result = m_context->library->play(m_context->context, 0, CA_PROP_EVENT_ID, soundName.toUtf8().constData(),
                                              CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
        }
        // Emitted from the playing thread, so receivers on the main thread get it queued.
        emit finished(soundName, m_context->describe(result));
    });
}
