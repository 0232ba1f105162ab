#pragma once

#include "platform/managers/ModularManagerBase.h"
#include "platform/voice/IVoiceChatModule.h"

// The front of a platform's voice chat, which it also tells of session changes. Without a module, callbacks run at
// once.
class VoiceChatManager : public ModularManagerBase<VoiceChatManager, IVoiceChatModule> {
public:
    using Callback = IVoiceChatModule::Callback;

    // Kept for modules: the microphone's last level, and the level from which an open microphone counts as talking.
    float m_LastDBLevel = 0;
    float m_OpenMicMinimumPercentage = 0;

    bool IsVoiceChatPossible() const { return firstModule() != nullptr; }
    void StartVoiceChat(Callback a_OnVoiceChatStarted);
    void EndVoiceChat();
    std::vector<std::shared_ptr<IVoiceChatUser>> GetVoiceChatUsers() const;
    void AddUserToChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel, Callback a_OnUserAddedCallback);
    void RemoveUserFromChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel, Callback a_OnUserRemovedCallback);
    void RemoveUserFromAllChatChannels(ConsoleUser a_ConsoleUser,
                                       IVoiceChatModule::ChannelsLeftCallback a_OnUserRemovedCallback);
    void AddAllLocallySignedInUsersToChatClient(int a_ChatChannel);
    void RefreshMultiplayerSession(MultiplayerSession a_MultiplayerSession);

    IVoiceChatModule* PrimaryVoiceChatModule() const { return firstModule(); }
    void Initialise() override;

private:
    void update() override;
};

struct AudioMeasure {
    // A linear level despite its name: 1024 at full scale, and 0 for no samples.
    static float GetDBValue(std::span<const float> a_Samples);
};
