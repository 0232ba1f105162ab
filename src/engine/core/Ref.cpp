/*
 * Keeps the slot table through which handles find their entities. An entity takes a slot when
 * constructed and gives it back when destroyed. Raising the slot's generation at that point makes
 * older handles resolve to null, even after another entity reuses the slot.
 */
#include "engine/core/Ref.h"

#include "engine/core/Names.h"

#include <stdexcept>
#include <vector>

namespace engine {

// Slot 0 stays empty: it is where a handle to nothing points.
struct Entity::Table {
    static constexpr Handle::Slot none{};

    std::vector<Handle::Slot> slots{1};
    std::vector<std::uint32_t> vacant;

    // Never destroyed, because statics holding handles may be read until the process ends.
    static Table& get()
    {
        static union Lasting {
            Table table{};
            ~Lasting() {}
        } lasting;
        return lasting.table;
    }
};

// Until the first entity registers, default handles read this constant slot, so they resolve to
// null even during static initialisation.
constinit const Handle::Slot* Handle::slots = &Entity::Table::none;

Entity::Entity()
{
    Table& table = Table::get();
    if (table.vacant.empty()) {
        self.index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing the vector may move its storage, so the pointer that handles read through must
        // be refreshed.
        Handle::slots = table.slots.data();
    } else {
        self.index = table.vacant.back();
        table.vacant.pop_back();
    }
    table.slots[self.index].entity = this;
    self.generation = table.slots[self.index].generation;
}

Entity::~Entity()
{
    Table& table = Table::get();
    table.slots[self.index] = {nullptr, self.generation + 1};
    table.vacant.push_back(self.index);
}

std::size_t Entity::liveCount()
{
    // The 1 is slot 0, which belongs to no entity.
    return Table::get().slots.size() - Table::get().vacant.size() - 1;
}

void throwNone(const std::type_info& type)
{
    throw std::runtime_error("used a missing or destroyed " + className(type));
}

} // namespace engine
