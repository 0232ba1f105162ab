#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The name of a class without its namespaces.
std::string className(const std::type_info& type);

// "unknown field 'sped'; did you mean 'speed'?"
std::string unknownName(std::string_view what, std::string_view name, std::span<const std::string_view> known);
std::string unknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known);

namespace detail {

template <auto value>
constexpr const char* signatureWith()
{
    return __PRETTY_FUNCTION__;
}

// Cuts the enumerator out of the signature above; empty when the value has no name.
std::string_view enumeratorIn(std::string_view signature);

} // namespace detail

// The names of an `enum class` with values in 0..63, indexed by value. The compiler supplies them.
template <class Enum>
std::span<const std::string_view> enumNames()
{
    static const auto names = []<int... values>(std::integer_sequence<int, values...>)
    {
        return std::array{detail::enumeratorIn(detail::signatureWith<static_cast<Enum>(values)>())...};
    }
    (std::make_integer_sequence<int, 64>{});
    return names;
}

template <class Enum>
std::string_view enumName(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < enumNames<Enum>().size() ? enumNames<Enum>()[index] : std::string_view{};
}

template <class Enum>
std::optional<Enum> enumNamed(std::string_view name)
{
    const auto names = enumNames<Enum>();
    for (std::size_t index = 0; index < names.size(); ++index)
        if (!name.empty() && names[index] == name)
            return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace engine
