/*
 * Turns arithmetic values into byte vectors and back. Writing copies the value's memory and then
 * reverses it on a big-endian machine; reading checks the range, copies the bytes out and reverses
 * them likewise, so both directions agree on one stored order. The named readers at the end are
 * instances of the one checked template.
 */
#pragma once

#include "foundation/records/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

// Numbers as little-endian bytes and back, whatever the machine's own order.
namespace VRXBitConverter {

inline constexpr bool isBigEndian = std::endian::native == std::endian::big;

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

template <Primitive T>
T ReverseBytes(T value)
{
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

inline Bytes& CheckEndianness(Bytes& bytes)
{
    // Decided at compile time. The 32-bit int 258 is stored as 2, 1, 0, 0 on either kind of
    // machine.
    if constexpr (isBigEndian)
        std::ranges::reverse(bytes);
    return bytes;
}

template <Primitive T>
Bytes GetBytes(T value)
{
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return CheckEndianness(bytes);
}

// Throws std::out_of_range unless the whole value lies within the bytes.
template <Primitive T>
T To(const Bytes& bytes, int startIndex)
{
    // The sign is tested first because the sum is unsigned: index -1 plus 4 bytes would wrap round
    // to 3 and pass.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) + sizeof(T) > bytes.size())
        throw std::out_of_range("the value lies outside the data");
    // A bool is read through a byte, since other bit patterns than its own two are not valid in a
    // bool; the cast below makes any nonzero byte true.
    std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T> value;
    std::memcpy(&value, bytes.data() + startIndex, sizeof value);
    return static_cast<T>(isBigEndian ? ReverseBytes(value) : value);
}

inline constexpr auto ToBoolean = To<bool>;
inline constexpr auto ToChar = To<char16_t>;
inline constexpr auto ToInt16 = To<std::int16_t>;
inline constexpr auto ToUInt16 = To<std::uint16_t>;
inline constexpr auto ToInt32 = To<std::int32_t>;
inline constexpr auto ToUInt32 = To<std::uint32_t>;
inline constexpr auto ToInt64 = To<std::int64_t>;
inline constexpr auto ToUInt64 = To<std::uint64_t>;
inline constexpr auto ToSingle = To<float>;
inline constexpr auto ToDouble = To<double>;

} // namespace VRXBitConverter
