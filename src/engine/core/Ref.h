#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Entity;

// Names an entity for as long as it lives, and nothing afterwards.
class Handle {
public:
    Entity* entity() const
    {
        const Slot& slot = slots[index];
        return slot.generation == generation ? slot.entity : nullptr;
    }

private:
    friend class Entity;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };

    static const Slot* slots;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// What a Ref can point at: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return self; }
    static std::size_t liveCount();

protected:
    Entity();

private:
    friend class Handle;
    struct Table;

    Handle self;
};

[[noreturn]] void throwNone(const std::type_info& type);

// A weak handle. It reads as none once its target is destroyed, and going through none throws.
// T may be incomplete where a Ref is only declared, copied, tested or compared with another.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle(target.Entity::handle()) {}
    Ref(T* target) : handle(target ? target->Entity::handle() : Handle{}) {}

    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        : Ref(other.get())
    {}

    explicit operator bool() const { return handle.entity() != nullptr; }
    T* get() const { return static_cast<T*>(handle.entity()); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = get();
        if (!target)
            throwNone(typeid(T));
        return *target;
    }

    // None when the target is of another class.
    template <class Other>
    Ref<Other> as() const
    {
        return dynamic_cast<Other*>(handle.entity());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle.entity() == b.handle.entity(); }

private:
    Handle handle;
};

} // namespace engine
