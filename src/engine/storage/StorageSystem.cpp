#include "engine/storage/StorageSystem.h"

#include "engine/host/Application.h"
#include "engine/storage/Store.h"

#include <filesystem>

namespace engine {
namespace {

std::optional<Store> store;

} // namespace

Store& Store::current()
{
    if (!store)
        throw std::logic_error("the preferences are used while no engine runs");
    return *store;
}

StorageSystem::StorageSystem()
{
    // Without the folder the game still runs, and every save reports its failure.
    std::error_code ignored;
    std::filesystem::create_directories(Application::dataFolder(), ignored);
    store.emplace(Application::dataFolder());
}

StorageSystem::~StorageSystem()
{
    store->save();
    store.reset();
}

void StorageSystem::update()
{
    store->update();
}

} // namespace engine
