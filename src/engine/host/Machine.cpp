/*
 * Answers from SDL's locale list and the system's list of network interfaces, read afresh on each
 * call.
 */
#include "engine/host/Machine.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>

namespace engine::Machine {

std::string language()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so an empty list is caught here as
    // well.
    const std::string first = preferred && preferred->language ? preferred->language : "";
    // "C" and "POSIX" are locales that name no language.
    return first.empty() || first == "C" || first == "POSIX" ? "en" : first;
}

bool hasNetwork()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> addresses(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        const bool connected = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        // An interface is listed once per address and may have none, hence the null test. One that
        // is running but has no IPv4 or IPv6 address does not count.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (connected && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace engine::Machine
