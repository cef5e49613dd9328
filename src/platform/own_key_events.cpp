#include "platform/own_key_events.h"

void OwnKeyEvents::sent(std::uint8_t xKeyCode, bool press)
{
    if (m_sent.size() == capacity)
        m_sent.pop_front();
    m_sent.push_back({xKeyCode, press});
}

bool OwnKeyEvents::consume(std::uint8_t xKeyCode, bool press)
{
    if (m_sent.empty() || m_sent.front().xKeyCode != xKeyCode || m_sent.front().press != press)
        return false;
    m_sent.pop_front();
    return true;
}
