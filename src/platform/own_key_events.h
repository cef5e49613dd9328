#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

// The key events this process has injected and the global key monitor has not yet seen.
// Every client's synthetic events arrive from the same XTEST device, so the monitor tells
// the application's own typing (which must never trigger its hotkeys) from that of other
// clients by matching them, in order, against this list.
class OwnKeyEvents {
public:
    void sent(std::uint8_t xKeyCode, bool press);
    // True, and forgotten, when the event is the oldest one sent and not yet seen.
    bool consume(std::uint8_t xKeyCode, bool press);

private:
    struct Sent {
        std::uint8_t xKeyCode;
        bool press;
    };
    // Bounds the list while no monitor is reading it.
    static constexpr std::size_t capacity = 4096;
    std::deque<Sent> m_sent;
};
