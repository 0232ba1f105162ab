/*
 * Defines the voice chat that VoiceChatManager drives with requests, session changes and a call
 * each frame, and whose participants it reads back as shared objects.
 */
#pragma once

#include "platform/managers/IModularModuleBase.h"
#include "platform/sessions/IMultiplayerSession.h"
#include "platform/users/IConsoleUser.h"

// One participant. It is held by shared pointer, so a caller may keep it after the list is gone.
class IVoiceChatUser {
public:
    virtual ~IVoiceChatUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual bool IsPlayerTalking() const = 0;
    virtual bool IsPlayerMuted() const = 0;
    virtual void ToggleMutePlayer() = 0;
    virtual void SetHasPlayerPushedToTalk(bool a_Pushed) = 0;
};

// A platform's voice chat. Any callback may be empty.
class IVoiceChatModule : public IModularModuleBase {
public:
    using Callback = std::function<void()>;
    using ChannelsLeftCallback = std::function<void(const std::vector<int>& channels)>;

    virtual void StartVoiceChat(Callback a_OnVoiceChatStarted) = 0;
    virtual void EndVoiceChat() = 0;
    // Once a frame.
    virtual void UpdateLoop() = 0;
    virtual std::vector<std::shared_ptr<IVoiceChatUser>> GetVoiceChatUsers() const = 0;
    // Reached through RefreshMultiplayerSession, which the session manager's change event calls.
    virtual void MultiplayerSessionUpdated(MultiplayerSession a_MultiplayerSession) = 0;
    virtual void AddUserToChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel, Callback a_OnUserAddedCallback) = 0;
    virtual void RemoveUserFromChatChannel(ConsoleUser a_ConsoleUser, int a_ChatChannel,
                                           Callback a_OnUserRemovedCallback) = 0;
    // The callback takes a list of channel numbers, which the manager leaves empty when it has no
    // module to ask.
    virtual void RemoveUserFromAllChatChannels(ConsoleUser a_ConsoleUser,
                                               ChannelsLeftCallback a_OnUserRemovedCallback) = 0;
};
