#pragma once

#include "game.h"

// Delivers the address with which Windows 10 activated the application, also to a listener that comes later.
class Windows10OnProtocolActivatedEventHelper {
public:
    using Uri = std::optional<std::string>;

    // The platform's hook. Other platforms hold no address.
    static void SetCurrentProtocolActivatedUri(const Uri& /*a_CurrentProtocolActivatedUri*/) {}
    static void AddOnProtocolActivatedEventListener(std::function<void(const Uri&)> a_OnProtocolActivatedEventListener);
    // Without listeners, the address stays held.
    static void FireOnProtocolActivatedEvent();

private:
    static inline Event<const Uri&> m_OnProtocolActivatedEventPrivate;
    static inline Uri m_CurrentProtocolActivatedUri;
};
