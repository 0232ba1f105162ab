#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class JsonValue;

using JsonList = std::vector<JsonValue>;

// The members of a JSON object, in the order in which they were first set.
class JsonDict {
public:
    struct Entry;

    // Null when there is no such member.
    const JsonValue* find(std::string_view key) const;
    JsonValue& set(std::string_view key, JsonValue value);
    const std::vector<Entry>& entries() const { return members; }

private:
    std::vector<Entry> members;
};

// A tree of plain values. Decoding gives every number as a double.
class JsonValue {
public:
    // Stands for a value of a class that cannot be written.
    struct Unwritable {};

    using Variant =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonList, JsonDict, Unwritable>;

    JsonValue() = default;
    template <class T>
    JsonValue(T given) requires(std::is_constructible_v<Variant, T>) : value(std::move(given))
    {}

    bool isNull() const { return value.index() == 0; }

    // Null when it is of another kind.
    template <class T>
    const T* get() const
    {
        return std::get_if<T>(&value);
    }

    // Its text read as that kind of number, so "12" is the int 12 and 2.5 is no int.
    template <class Number>
    std::optional<Number> parsedAs() const
    {
        const std::string digits = text();
        Number number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        const bool whole = error == std::errc{} && end == digits.data() + digits.size() && std::isfinite(number);
        return whole ? std::optional(number) : std::nullopt;
    }

    // A string as it is, a number with up to 15 digits and always a ".", and a list or dictionary by its kind.
    std::string text() const;
    std::string_view kindName() const;

    Variant value;
};

struct JsonDict::Entry {
    std::string key;
    JsonValue value;
};
