/*
 * Loads the chunk count from the save when enabled, then writes it back in any update that finds
 * it changed.
 */
#include "economy/currency/chunksManager.h"

#include "foundation/saves/saveManager.h"

namespace {

const Registered<chunksManager> registered;

} // namespace

void chunksManager::onEnable()
{
    chunks = saveManager::GetIntWithin("chunks", 0, std::numeric_limits<int>::max());
}

void chunksManager::update()
{
    if (std::exchange(lastChunks, chunks) != chunks)
        saveChunks();
}

void chunksManager::saveChunks()
{
    saveManager::SetInt("chunks", chunks);
}
