#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"

#include <cstring>
#include <string_view>

namespace engine {

class Node;
class Reader;
class Remap;

// What the engine can do with the values of one C++ type.
struct ValueOps {
    // Null for a value that content cannot set.
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*assign)(void* to, const void* from);
    void (*remap)(void* value, const Remap& remap);
    std::string (*print)(const void* value);
    const std::type_info* type;
};

// A pointer to a member of any class.
class AnyMember {
public:
    template <class Member>
    explicit AnyMember(Member member)
    {
        static_assert(sizeof member <= sizeof bytes);
        std::memcpy(bytes, &member, sizeof member);
    }

    template <class Member>
    Member as() const
    {
        Member member;
        std::memcpy(&member, bytes, sizeof member);
        return member;
    }

private:
    unsigned char bytes[2 * sizeof(void*)] = {};
};

// `owner` points at a record, or at the Component base of a component.
struct FieldInfo {
    std::string_view name;
    const ValueOps* ops;
    AnyMember member;
    void* (*locate)(void* owner, const AnyMember& member);
    bool namesScene = false;

    void* in(const void* owner) const { return locate(const_cast<void*>(owner), member); }
};

struct MessageInfo {
    std::string_view name;
    Argument::Kind parameter;
    AnyMember method;
    void (*invoke)(Component& receiver, const AnyMember& method, const Argument& argument);
};

// Why content places a component class nowhere, when that is meant: the content check then does not ask for it.
enum class Unplaced {
    no,
    // Kept for its table or its calls, with nothing for a scene to do.
    unused,
    // A tool for making content or finding faults, not part of the game.
    development,
    // Serves a platform that the game is not built for.
    otherPlatform,
};

// The table of a component or record class. It serves loading, cloning, checking and printing.
struct TypeInfo {
    std::string name;
    // The engine's own components are enabled before the game's and disabled after them.
    bool builtIn = false;
    Unplaced unplaced = Unplaced::no;
    // Null for records and abstract classes.
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MessageInfo> messages;
    // Messages that it sends with no receiver required.
    std::vector<std::string_view> unansweredSends;

    TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&));

    const FieldInfo* field(std::string_view name) const;
    // The method that answers that message; one that takes the argument is preferred.
    const MessageInfo* message(std::string_view name, const Argument& argument) const;
    void read(void* owner, const Node& values, Reader& reader) const;
    void remap(void* owner, const Remap& remap) const;
    std::string print(const void* owner) const;

    // The registered component classes.
    static std::vector<const TypeInfo*>& components();
    static const TypeInfo* component(std::string_view name);
};

// Defined in Type.h.
template <class T>
const TypeInfo& typeOf();

} // namespace engine
