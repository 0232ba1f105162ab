/*
 * Finds and sets the members of a JSON dictionary by linear search, and gives a value the text
 * that parsedAs() and the JSON writer build on.
 */
#include "foundation/json/JsonValue.h"

#include "game.h"

const JsonValue* JsonDict::find(std::string_view key) const
{
    const auto found = std::ranges::find(members, key, &Entry::key);
    return found == members.end() ? nullptr : &found->value;
}

JsonValue& JsonDict::set(std::string_view key, JsonValue value)
{
    // A known key keeps its place and only gets a new value. Adding a key can move the entries,
    // which invalidates pointers from find().
    const auto found = std::ranges::find(members, key, &Entry::key);
    Entry& entry = found == members.end() ? members.emplace_back(Entry{std::string(key)}) : *found;
    return entry.value = std::move(value);
}

std::string JsonValue::text() const
{
    if (const auto* string = get<std::string>())
        return *string;
    // Fifteen digits hide rounding noise: 0.1 + 0.2 gives "0.3".
    if (const auto* number = get<double>())
        return fmt::format("{:.15G}", *number);
    if (const auto* whole = get<std::int64_t>())
        return std::to_string(*whole);
    if (const auto* flag = get<bool>())
        return *flag ? "True" : "False";
    return isNull() ? "" : std::string(kindName());
}

std::string_view JsonValue::kindName() const
{
    // The order must be that of Variant, since its index picks the name; the assertion checks only
    // the count.
    constexpr std::string_view names[] = {"NULL", "bool", "long", "double", "string", "list", "dictionary", "object"};
    static_assert(std::size(names) == std::variant_size_v<Variant>);
    return names[value.index()];
}
