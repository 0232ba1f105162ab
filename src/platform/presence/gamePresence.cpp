#include "platform/presence/gamePresence.h"

#include "platform/presence/GamePresenceManager.h"

namespace {

// In the order of PresenceID.
const PresenceOption m_PresenceOptions[] = {{0, "MainMenu", "At Main Menu"}, {1, "PlayingGame", "Playing Game"}};

// The manager that has been given the options; a fresh one needs them again.
Ref<GamePresenceManager> m_HasRegisteredPresence;

} // namespace

void gamePresence::UpdatePresence(PresenceID id)
{
    const Ref<GamePresenceManager> manager = GamePresenceManager::Instance();
    if (!manager)
        return;
    if (std::exchange(m_HasRegisteredPresence, manager) != manager)
        manager->SetPresenceOptions(m_PresenceOptions);
    if (const PresenceOption* option = GetPresenceOptionData(id))
        manager->UpdatePresence(option->m_PresenceUniqueID);
}

const PresenceOption* gamePresence::GetPresenceOptionData(PresenceID id)
{
    if (const auto index = static_cast<std::size_t>(id); index < std::size(m_PresenceOptions))
        return &m_PresenceOptions[index];
    Log::error("Cannot find presence option data for ID: {}", static_cast<int>(id));
    return nullptr;
}
