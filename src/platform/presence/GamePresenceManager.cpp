/*
 * Sends one current presence option to every module for all users. UpdatePresence finds an option
 * by its ID, stores its address and passes it on; the sign-in subscription and RegisterNewModule
 * replay that stored option for users and modules that arrive later. SetPresenceOptions must come
 * first, since until then both UpdatePresence overloads only log an error.
 */
#include "platform/presence/GamePresenceManager.h"

#include "platform/users/ConsoleUserManager.h"

std::string PresenceOption::ToString() const
{
    return fmt::format("PresenceOption [{} | {} | {}]", m_PresenceUniqueID, m_PresenceStringID, m_PresenceNiceName);
}

void GamePresenceManager::SetPresenceOptions(std::span<const PresenceOption> a_PresenceOptions)
{
    m_AllPresenceOptions = a_PresenceOptions;
}

void GamePresenceManager::UpdatePresence(int a_PresenceUniqueID)
{
    if (!m_AllPresenceOptions)
        return Log::error("No presence options exist! Cannot update presence.");
    for (const PresenceOption& option : *m_AllPresenceOptions)
        if (option.m_PresenceUniqueID == a_PresenceUniqueID)
            return UpdatePresence(option);
    Log::error("No presence option with ID [{}] exists! Cannot update presence.", a_PresenceUniqueID);
}

void GamePresenceManager::UpdatePresence(const PresenceOption& a_PresenceOption)
{
    if (!m_AllPresenceOptions)
        return Log::error("No presence options exist! Cannot update presence!");
    Initialise();
    if (m_CurrentPresenceOption == &a_PresenceOption)
        return;

    Log::info("Setting presence to [{}] (was [{}]).", a_PresenceOption.ToString(),
              m_CurrentPresenceOption ? m_CurrentPresenceOption->ToString() : "");
    // Must be stored after the log line, which names the previous option, and before the loop,
    // because UpdatePresenceForUser sends whatever this member points to.
    m_CurrentPresenceOption = &a_PresenceOption;
    for (const ConsoleUser& user : ConsoleUserManager::Instance()->AllUsers())
        UpdatePresenceForUser(user);
}

void GamePresenceManager::UpdatePresenceForUser(ConsoleUser a_ConsoleUser)
{
    if (m_CurrentPresenceOption)
        for (const auto& each : m_ModulesList)
            each->UpdatePresence(a_ConsoleUser, *m_CurrentPresenceOption);
}

void GamePresenceManager::ForceRefreshPresence()
{
    // Clearing the member first gets the same option past the address check in UpdatePresence,
    // which would otherwise return without sending.
    if (const PresenceOption* option = std::exchange(m_CurrentPresenceOption, nullptr))
        UpdatePresence(*option);
}

// The subscription ends by itself when this manager is destroyed.
void GamePresenceManager::Initialise()
{
    ModularManagerBase::Initialise();
    auto& signedIn = ConsoleUserManager::Instance()->OnConsoleUserSignedIn;
    // UpdatePresence calls Initialise again and again; removing first keeps a single subscription,
    // so a sign-in is handled once.
    signedIn.remove(this);
    signedIn.add(this, &GamePresenceManager::UpdatePresenceForUser);
}

void GamePresenceManager::RegisterNewModule(std::unique_ptr<IGamePresenceModule> a_ModuleToRegister)
{
    // Taken before the move empties the pointer; the module itself stays at the same address.
    IGamePresenceModule& added = *a_ModuleToRegister;
    ModularManagerBase::RegisterNewModule(std::move(a_ModuleToRegister));
    if (m_IsInitialised && m_CurrentPresenceOption)
        for (const ConsoleUser& user : ConsoleUserManager::Instance()->AllUsers())
            added.UpdatePresence(user, *m_CurrentPresenceOption);
}
