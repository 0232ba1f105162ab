#pragma once

#include "platform/managers/ModularManagerBase.h"
#include "platform/users/IConsoleUser.h"

// Something that the player can be shown to be doing.
struct PresenceOption {
    int m_PresenceUniqueID = 0;
    // The platform's name for the text.
    std::string m_PresenceStringID;
    std::string m_PresenceNiceName;

    std::string ToString() const;
};

class IGamePresenceModule : public IModularModuleBase {
public:
    virtual void UpdatePresence(ConsoleUser a_User, const PresenceOption& a_PresenceOption) = 0;
};

// Publishes what the player is doing for every signed-in user, and brings later users and modules up to date.
// Options belong to the caller, must outlive the manager, and are the same only when they are the same object.
class GamePresenceManager : public ModularManagerBase<GamePresenceManager, IGamePresenceModule> {
public:
    using PresenceOption = ::PresenceOption;

    void SetPresenceOptions(std::span<const PresenceOption> a_PresenceOptions);
    void UpdatePresence(int a_PresenceUniqueID);
    void UpdatePresence(const PresenceOption& a_PresenceOption);
    // Sends the current option, if there is one.
    void UpdatePresenceForUser(ConsoleUser a_ConsoleUser);
    void ForceRefreshPresence();

    void Initialise() override;
    void RegisterNewModule(std::unique_ptr<IGamePresenceModule> a_ModuleToRegister) override;

private:
    std::optional<std::span<const PresenceOption>> m_AllPresenceOptions;
    const PresenceOption* m_CurrentPresenceOption = nullptr;
};
