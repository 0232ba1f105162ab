#pragma once

#include <optional>
#include <string>
#include <string_view>

// A page view or an event, and its form in the tracking-pixel protocol.
struct AnalyticsHit {
    std::string page;
    std::string title;
    // An event needs both of these.
    std::string category;
    std::string action;
    // These are sent only together.
    std::string label;
    std::optional<int> value;

    // `now` is in seconds since 1970.
    std::string query(std::string_view trackingCode, std::string_view domain, int now) const;

    static int domainHash(std::string_view domain);
    static std::string escaped(std::string_view text);
};
