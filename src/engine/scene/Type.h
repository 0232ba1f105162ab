#pragma once

#include "engine/scene/Codec.h"

namespace engine {

// Fills the table of T from T::describe. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& table) : info(table) {}

    // A value that content sets. Clones get its current value.
    template <class Value, class Owner>
    Type& field(std::string_view name, Value Owner::*member)
    {
        static constexpr ValueOps ops{read<Value>, assign<Value>, remap<Value>, print<Value>, &typeid(Value)};
        return add(name, ops, static_cast<Value T::*>(member));
    }

    // A field that holds the name of a scene, or a list of them; the content check verifies that they exist.
    template <class Value, class Owner>
    Type& sceneField(std::string_view name, Value Owner::*member)
    {
        field(name, member).info.fields.back().namesScene = true;
        return *this;
    }

    // A run-time value that content cannot set, but that clones inherit and journeys can read.
    // Members that are not listed at all start afresh in a clone.
    template <class Value, class Owner>
    Type& state(std::string_view name, Value Owner::*member)
    {
        static constexpr ValueOps ops{nullptr, assign<Value>, remap<Value>, print<Value>, &typeid(Value)};
        return add(name, ops, static_cast<Value T::*>(member));
    }

    // A method that messages and event lists can call. One that returns a Routine is started.
    template <class Result, class Owner>
    Type& message(std::string_view name, Result (Owner::*method)())
    {
        using Method = decltype(method);
        info.messages.push_back(
            {name, Argument::Kind::none, AnyMember(method),
             [](Component& to, const AnyMember& any, const Argument&) { call<Result>(to, any.as<Method>()); }});
        return *this;
    }

    // The parameter is a bool, int, float, std::string, Vec2, Vec3, Color or Ref<SceneObject>.
    template <class Result, class Owner, class Parameter>
    Type& message(std::string_view name, Result (Owner::*method)(Parameter))
    {
        using Method = decltype(method);
        using Value = std::remove_cvref_t<Parameter>;
        info.messages.push_back({name, Argument(Value{}).kind(), AnyMember(method),
                                 [](Component& to, const AnyMember& any, const Argument& argument) {
                                     call<Result>(to, any.as<Method>(), argument.as<Value>());
                                 }});
        return *this;
    }

    // Says why no content places this component, so that the check does not ask for it.
    Type& unplaced(Unplaced why)
    {
        info.unplaced = why;
        return *this;
    }

    // Names a message that it sends for content to answer if it likes: the check then asks for no receiver.
    Type& sendsUnanswered(std::string_view message)
    {
        info.unansweredSends.push_back(message);
        return *this;
    }

    // Takes over the fields and messages of a component base class that has a table of its own.
    template <class Base>
    Type& base()
    {
        static_assert(std::derived_from<T, Base> && std::derived_from<Base, Component>);
        Type<Base> inherited(info);
        Base::describe(inherited);
        return *this;
    }

private:
    template <class Value>
    Type& add(std::string_view name, const ValueOps& ops, Value T::*member)
    {
        info.fields.push_back({name, &ops, AnyMember(member), locate<Value>});
        return *this;
    }

    template <class Value>
    static void* locate(void* owner, const AnyMember& member)
    {
        using Stored = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return &(static_cast<T*>(static_cast<Stored*>(owner))->*member.as<Value T::*>());
    }

    template <class Result, class Method, class... Args>
    static void call(Component& receiver, Method method, Args&&... arguments)
    {
        if constexpr (std::same_as<Result, Routine>)
            receiver.start((static_cast<T&>(receiver).*method)(arguments...));
        else
            (static_cast<T&>(receiver).*method)(arguments...);
    }

    template <class Value>
    static void read(void* value, const Node& node, Reader& reader)
    {
        Codec<Value>::read(*static_cast<Value*>(value), node, reader);
    }

    template <class Value>
    static void assign(void* to, const void* from)
    {
        *static_cast<Value*>(to) = *static_cast<const Value*>(from);
    }

    template <class Value>
    static void remap(void* value, const Remap& copies)
    {
        remapValue(*static_cast<Value*>(value), copies);
    }

    template <class Value>
    static std::string print(const void* value)
    {
        return printValue(*static_cast<const Value*>(value));
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& typeOf()
{
    static const TypeInfo info(typeid(T), [](TypeInfo& table) {
        if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>)
            table.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        [[maybe_unused]] Type<T> type(table);
        if constexpr (requires { T::describe(type); })
            T::describe(type);
    });
    return info;
}

// Makes component classes known to content, under their names without namespace.
template <class... Components>
struct Registered {
    Registered() { (TypeInfo::components().push_back(&typeOf<Components>()), ...); }
};

} // namespace engine
