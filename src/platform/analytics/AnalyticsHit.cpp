/*
 * Builds the query string that reports one page view or event. query draws fresh random ids, packs
 * the domain's hash and the time into a cookie value, and adds the event part only when both
 * category and action are set. escaped keeps free text from breaking up the parameters.
 */
#include "platform/analytics/AnalyticsHit.h"

#include "engine/host/Screen.h"
#include "foundation/text/Unicode.h"
#include "game.h"

#include <chrono>

std::string AnalyticsHit::query(std::string_view trackingCode, std::string_view domain, int now) const
{
    constexpr int idLimit = 1'000'000'000;
    RandomStream random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Drawn anew on each call, so two hits from the same player carry different visitor numbers.
    const int visitor = random.range(0, idLimit);
    const int requestId = random.range(0, idLimit);
    const int hitId = random.range(0, idLimit);
    const std::string cookie = fmt::format("__utma={0}.{1}.{2}.{2}.{2}.2;+"
                                           "__utmz={0}.{2}.1.1.utmcsr=(direct)%7Cutmccn=(direct)%7Cutmcmd=(none);",
                                           domainHash(domain), visitor, now);

    // The cookie is full of = and ; and has to be escaped to remain one value. An empty page is
    // sent as a single slash.
    std::string text = fmt::format("utmwv=4.8.8&utmn={}&utmhn={}&utmcs=UTF-8&utmsr={}x{}&utmsc=24-bit&utmul=en-us"
                                   "&utmje=0&utmfl=-&utmdt={}&utmhid={}&utmr=-&utmp={}&utmac={}&utmcc={}",
                                   requestId, escaped(domain), Screen::width(), Screen::height(), escaped(title), hitId,
                                   escaped(page.starts_with('/') ? page : "/" + page), trackingCode, escaped(cookie));
    if (!category.empty() && !action.empty()) {
        // Category ship, action land, label pad and value 3 give 5(ship*land*pad)(3); without the
        // label or the value it is 5(ship*land).
        const std::string tail = !label.empty() && value ? fmt::format("*{})({})", label, *value) : ")";
        text += fmt::format("&utme={}&utmt=event&gaq=1", escaped(fmt::format("5({}*{}{}", category, action, tail)));
    }
    return text;
}

int AnalyticsHit::domainHash(std::string_view domain)
{
    const std::u16string characters = Unicode::toUtf16(domain);
    std::uint32_t hash = 0;
    // Runs from the last UTF-16 unit to the first. For the single letter a (97) the result is 97 +
    // 97 * 16384 = 1589345, and an empty domain gives 0.
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        hash = ((hash << 6) & 0x0FFFFFC0) + *c + (std::uint32_t{*c} << 14);
        // Folds bits 21 to 27 into the lowest seven, so that high bits cut off by the next round's
        // mask still count.
        hash ^= (hash & 0x0FE00000) >> 21;
    }
    return static_cast<int>(hash);
}

std::string AnalyticsHit::escaped(std::string_view text)
{
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string result;
    for (const char c : text) {
        // Unsigned, so that bytes above 127 format as two hex digits: é in UTF-8 becomes %c3%a9.
        const auto byte = static_cast<unsigned char>(c);
        // A space turns into +, so a real + must be escaped: "a+b c" becomes "a%2bb+c".
        if (c == ' ')
            result += '+';
        else if (byte < 0x20 || byte > 0x7E || reserved.find(c) != std::string_view::npos)
            result += fmt::format("%{:02x}", byte);
        else
            result += c;
    }
    return result;
}
