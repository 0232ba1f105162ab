#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Calls its listeners in the order they were added. Each belongs to an owner, by which it is removed;
// those of a component or scene object also end when it is destroyed.
template <class... Args>
class Event {
public:
    template <class Owner, class Listener>
    void add(Owner* owner, Listener listener)
    {
        sweepBeforeGrowing();
        Entry& entry = entries.emplace_back();
        entry.owner = owner;
        if constexpr (std::is_member_function_pointer_v<Listener>)
            entry.call = [owner, listener](Args... arguments) { (owner->*listener)(arguments...); };
        else
            entry.call = std::move(listener);
        if constexpr (std::is_base_of_v<Entity, Owner>) {
            entry.mortal = true;
            entry.life = owner->Entity::handle();
        }
    }

    // For a listener that stays for good.
    void add(std::function<void(Args...)> listener)
    {
        sweepBeforeGrowing();
        entries.push_back({.call = std::move(listener)});
    }

    void remove(const void* owner)
    {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }

    // Adding and removing from inside a listener takes effect with the next call.
    void operator()(Args... arguments)
    {
        std::erase_if(entries, [](const Entry& entry) { return !entry.alive(); });
        for (const Entry& entry : std::vector(entries))
            if (entry.alive())
                entry.call(arguments...);
    }

private:
    struct Entry {
        const void* owner = nullptr;
        std::function<void(Args...)> call;
        bool mortal = false;
        Handle life;

        bool alive() const { return !mortal || life.entity(); }
    };

    // The dead go at each call, but an event that is seldom raised would keep those of every owner it ever had: they
    // also go whenever the list is full, which keeps it within twice the most it had alive at once.
    void sweepBeforeGrowing()
    {
        if (entries.size() == entries.capacity())
            std::erase_if(entries, [](const Entry& entry) { return !entry.alive(); });
    }

    std::vector<Entry> entries;
};

} // namespace engine
