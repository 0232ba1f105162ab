#include "economy/currency/chunksManager.h"

#include "foundation/saves/saveManager.h"

namespace {

const Registered<chunksManager> registered;

} // namespace

void chunksManager::onEnable()
{
    chunks = saveManager::GetInt("chunks");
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
