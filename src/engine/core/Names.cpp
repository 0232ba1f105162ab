/*
 * Shortens compiler-supplied type and enumerator text to readable names, and words the message for
 * a name that is not known. Both unknownName overloads end in the span version, which ranks the
 * candidates by editDistance.
 */
#include "engine/core/Names.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <numeric>

namespace engine {
namespace {

std::size_t editDistance(std::string_view a, std::string_view b)
{
    // One row of the Levenshtein table, overwritten for each letter of a. At the start row[i] is
    // i, the cost of inserting the first i letters of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i <= b.size(); ++i) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[i - 1]));
            // The old row[i] becomes the diagonal of the next column, so no second row is needed.
            // "sped" against "speed" ends at 1.
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + !same}));
        }
    }
    return row.back();
}

} // namespace

std::string className(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searching backwards from the first '<' ignores scopes inside template arguments:
    // a::List<b::Item> gives List<b::Item>. Without a '<' the whole name is searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

std::string unknownName(std::string_view what, std::string_view name, std::span<const std::string_view> known)
{
    std::string_view nearest;
    std::size_t shortest = std::string_view::npos;
    for (const std::string_view candidate : known) {
        const std::size_t distance = editDistance(name, candidate);
        // Empty candidates are the unnamed values of an enum. On a tie the earlier candidate
        // stays.
        if (!candidate.empty() && distance < shortest) {
            shortest = distance;
            nearest = candidate;
        }
    }
    return fmt::format("unknown {} '{}'", what, name) +
           (nearest.empty() ? "" : fmt::format("; did you mean '{}'?", nearest));
}

std::string unknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known)
{
    const std::vector<std::string_view> views(known.begin(), known.end());
    return unknownName(what, name, std::span(views));
}

std::string_view detail::enumeratorIn(std::string_view signature)
{
    // "... [with auto value = Shape::cone]", or "... = (Shape)7]" for a value without a name.
    signature.remove_suffix(1);
    // "Shape::cone" is cut after its last colon. "(Shape)7" stops at the bracket, which marks a
    // value without a name.
    const std::size_t separator = signature.find_last_of(":) ");
    return signature[separator] == ')' ? std::string_view{} : signature.substr(separator + 1);
}

} // namespace engine
