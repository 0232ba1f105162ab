#pragma once

#include "engine/core/Color.h"
#include "engine/core/Names.h"
#include "engine/core/Quat.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace engine {

// Its text is "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An immutable, cheaply copied value of a content file that knows where it was written.
// Asking for the wrong kind of value throws a ContentError.
class Node {
public:
    struct Entry;
    enum class Kind { none, scalar, list, map };

    Node() = default;
    static Node parse(std::string_view yaml, std::string_view fileName);

    Kind kind() const;
    // False for a missing key, `~` and an empty value.
    explicit operator bool() const { return kind() != Kind::none; }
    bool isScalar() const { return kind() == Kind::scalar; }
    bool isList() const { return kind() == Kind::list; }
    bool isMap() const { return kind() == Kind::map; }

    const std::string& text() const;
    // The items of a list. Any other value counts as a list of one, and none as an empty list.
    std::span<const Node> items() const;
    // None counts as an empty map.
    std::span<const Entry> entries() const;
    bool has(std::string_view key) const;
    // None when the key is missing.
    const Node& operator[](std::string_view key) const;
    const Node& require(std::string_view key) const;
    // Fails on any other key.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    void allowKeys(std::span<const std::string_view> keys) const;

    // bool, int, float, std::string, an enum class by name, and:
    //   Vec2, Vec3   a list, or one number for all
    //   Quat         Euler angles, or one number for a yaw
    //   Color        rrggbb, rrggbbaa, [r, g, b, a], or a name from colors.yaml; "name 0.5" sets alpha
    template <class T>
    T as() const
    {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(indexIn(enumNames<T>()));
        } else {
            T value{};
            read(value);
            return value;
        }
    }

    template <class T>
    T get(std::string_view key, T fallback) const
    {
        const Node& value = (*this)[key];
        return value ? value.as<T>() : fallback;
    }

    [[noreturn]] void fail(std::string_view problem) const;
    // "file:line"
    std::string where() const;
    // The same for nodes that hold the same values, written in the same place.
    std::uint64_t identity() const;

    // This map with the entries of `other` added or put in their place.
    Node merged(const Node& other) const;
    Node with(std::string_view key, const Node& value) const;
    Node without(std::string_view key) const;
    // Replaces each "$name", and each "${name}" within a longer text, by that entry of `arguments`.
    Node substituted(const Node& arguments) const;

    // An argument keeps the scope it was written in, so that its object paths mean the same inside a template.
    int scope() const;
    // Marks all that has no scope yet; 0 takes every mark off.
    Node inScope(int scope) const;

private:
    struct Data;
    friend class YamlParser;

    explicit Node(Data&& data);
    std::size_t indexIn(std::span<const std::string_view> names) const;
    void read(bool& value) const;
    void read(int& value) const;
    void read(float& value) const;
    void read(std::string& value) const;
    void read(Vec2& value) const;
    void read(Vec3& value) const;
    void read(Quat& value) const;
    void read(Color& value) const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    // A scalar, so that an error can point at it.
    Node key;
    Node value;
};

} // namespace engine
