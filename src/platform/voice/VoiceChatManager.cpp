/*
 * Hands voice requests to the first module, or completes them itself so that a caller waiting for
 * a callback still goes on. Initialise subscribes to session changes, which
 * RefreshMultiplayerSession passes to that module. The update, by contrast, runs on all registered
 * modules. AudioMeasure stands apart and keeps no state.
 */
#include "platform/voice/VoiceChatManager.h"

#include "platform/sessions/MultiplayerSessionManager.h"
#include "platform/users/ConsoleUserManager.h"

void VoiceChatManager::StartVoiceChat(Callback a_OnVoiceChatStarted)
{
    if (firstModule())
        firstModule()->StartVoiceChat(a_OnVoiceChatStarted);
    else if (a_OnVoiceChatStarted)
        a_OnVoiceChatStarted();
}

void VoiceChatManager::EndVoiceChat()
{
    if (firstModule())
        firstModule()->EndVoiceChat();
}

std::vector<std::shared_ptr<IVoiceChatUser>> VoiceChatManager::GetVoiceChatUsers() const
{
    if (!firstModule())
        return {};
    return firstModule()->GetVoiceChatUsers();
}

void VoiceChatManager::AddUserToChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel,
                                            Callback a_OnUserAddedCallback)
{
    if (firstModule())
        firstModule()->AddUserToChatChannel(a_ConsoleUser, a_ChatChannel, a_OnUserAddedCallback);
    else if (a_OnUserAddedCallback)
        a_OnUserAddedCallback();
}

void VoiceChatManager::RemoveUserFromChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel,
                                                 Callback a_OnUserRemovedCallback)
{
    if (firstModule())
        firstModule()->RemoveUserFromChatChannel(a_ConsoleUser, a_ChatChannel, a_OnUserRemovedCallback);
    else if (a_OnUserRemovedCallback)
        a_OnUserRemovedCallback();
}

void VoiceChatManager::RemoveUserFromAllChatChannels(ConsoleUser a_ConsoleUser,
                                                     IVoiceChatModule::ChannelsLeftCallback a_OnUserRemovedCallback)
{
    if (firstModule())
        firstModule()->RemoveUserFromAllChatChannels(a_ConsoleUser, a_OnUserRemovedCallback);
    else if (a_OnUserRemovedCallback)
        a_OnUserRemovedCallback({});
}

// Adds those signed in at this moment; a user who comes later needs another call. The loop walks
// the user manager's own list, so adding a user must not sign anyone in or out inside the call.
void VoiceChatManager::AddAllLocallySignedInUsersToChatClient(int a_ChatChannel)
{
    for (const ConsoleUser& user : ConsoleUserManager::Instance()->AllUsers())
        AddUserToChatChannel(user, a_ChatChannel, nullptr);
}

void VoiceChatManager::RefreshMultiplayerSession(MultiplayerSession a_MultiplayerSession)
{
    if (firstModule())
        firstModule()->MultiplayerSessionUpdated(a_MultiplayerSession);
}

void VoiceChatManager::Initialise()
{
    ModularManagerBase::Initialise();
    // Without a session manager at this point, nothing is subscribed until Initialise runs again.
    if (const Ref<MultiplayerSessionManager> sessions = MultiplayerSessionManager::Instance()) {
        // Removed first, so that a repeated Initialise does not deliver each change twice.
        sessions->OnMultiplayerSessionChanged.remove(this);
        sessions->OnMultiplayerSessionChanged.add(this, &VoiceChatManager::RefreshMultiplayerSession);
    }
}

void VoiceChatManager::update()
{
    for (const auto& each : m_ModulesList)
        each->UpdateLoop();
}

float AudioMeasure::GetDBValue(std::span<const float> a_Samples)
{
    constexpr float fullScale = 1024;
    float sum = 0;
    // The sign is dropped, or the two halves of a wave would cancel out: 0.5 and -0.5 have a mean
    // level of 0.5 and give 512.
    for (const float sample : a_Samples)
        sum += std::abs(sample);
    // The empty case is chosen before the division, which would be by zero.
    return a_Samples.empty() ? 0 : sum / static_cast<float>(a_Samples.size()) * fullScale;
}
