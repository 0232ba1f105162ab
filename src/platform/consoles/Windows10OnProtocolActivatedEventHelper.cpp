/*
 * Passes a held activation address to listeners, at once when one is added while it is held.
 */
#include "platform/consoles/Windows10OnProtocolActivatedEventHelper.h"

void Windows10OnProtocolActivatedEventHelper::AddOnProtocolActivatedEventListener(
    std::function<void(const Uri&)> a_OnProtocolActivatedEventListener)
{
    m_OnProtocolActivatedEventPrivate.add(std::move(a_OnProtocolActivatedEventListener));
    if (m_CurrentProtocolActivatedUri)
        FireOnProtocolActivatedEvent();
}

void Windows10OnProtocolActivatedEventHelper::FireOnProtocolActivatedEvent()
{
    // The address is taken out before the listeners run, so one that adds another listener does
    // not trigger a second delivery.
    if (!m_OnProtocolActivatedEventPrivate.empty())
        m_OnProtocolActivatedEventPrivate(std::exchange(m_CurrentProtocolActivatedUri, std::nullopt));
}
