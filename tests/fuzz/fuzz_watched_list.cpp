// The watched list's setting, whatever text the settings file holds: decoded, and a list
// that decodes is encoded and decoded back to itself.
#include "timers/watched_events.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList names = WatchedEvents::decode(text);
    if (WatchedEvents::decode(WatchedEvents::encode(names)) != names)
        std::abort();
    return 0;
}
