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
            loaded.describe = reinterpret_cast<decltype(describe)>(dlsym(handle, "ca_strerror"));
            if (!loaded.create || !loaded.changeProps || !loaded.play || !loaded.describe)
                loaded.create = nullptr;
            return loaded;
        }();
        return library.create ? &library : nullptr;
    }
};

// The driver opens at the first sound and stays open for the process: closing it would unload
// the driver's libraries while the thread that played may still be on its way out through them.
struct OpenedCanberra {
    const Canberra *library = nullptr;
    ca_context *context = nullptr;
    int openResult = CA_SUCCESS;

    static const OpenedCanberra &get()
    {
        static const OpenedCanberra opened = [] {
            OpenedCanberra canberra;
            canberra.library = Canberra::load();
            if (!canberra.library) {
                canberra.openResult = CA_ERROR_NOTAVAILABLE;
                return canberra;
            }
            canberra.openResult = canberra.library->create(&canberra.context);
            if (canberra.openResult == CA_SUCCESS) {
                canberra.library->changeProps(canberra.context, CA_PROP_APPLICATION_NAME, "Kettlewick",
                                              CA_PROP_APPLICATION_ID, "morrowfen.Kettlewick",
                                              CA_PROP_APPLICATION_ICON_NAME, "morrowfen.Kettlewick", nullptr);
            }
            return canberra;
        }();
        return opened;
    }

    int play(const QString &soundName) const
    {
        if (openResult != CA_SUCCESS)
            return openResult;
        return library->play(context, 0, CA_PROP_EVENT_ID, soundName.toUtf8().constData(),
                             CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }

    QString describe(int result) const
    {
        if (result == CA_SUCCESS)
            return {};
        return library ? QString::fromUtf8(library->describe(result))
                       : QStringLiteral("the sound library libcanberra is not installed");
    }
};

} // namespace

EventSoundPlayer::EventSoundPlayer(QObject *parent) : QObject(parent)
{
    m_thread.setMaxThreadCount(1);
}

EventSoundPlayer::~EventSoundPlayer()
{
    m_thread.waitForDone();
}

void EventSoundPlayer::play(const QString &soundName)
{
    m_thread.start([this, soundName] {
        // Opened on the playing thread, so a run that plays no sound never opens a driver.
        const OpenedCanberra &canberra = OpenedCanberra::get();
        const int result = canberra.play(soundName);
        // Emitted from the playing thread, so receivers on the main thread get it queued.
        emit finished(soundName, canberra.describe(result));
    });
}
