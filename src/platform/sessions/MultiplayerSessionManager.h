#pragma once

#include "platform/managers/ModularManagerBase.h"
#include "platform/sessions/IMultiplayerSessionModule.h"

// The front of a platform's online sessions. It holds back an accepted invitation until the game is ready for it.
class MultiplayerSessionManager : public ModularManagerBase<MultiplayerSessionManager, IMultiplayerSessionModule> {
public:
    // What modules call the hidden chat message that carries a slot reservation.
    static constexpr int MULTIPLAYER_SESSION_RESERVATION_HIDDEN_CHAT_MESSAGE_ID = 99;

    Event<MultiplayerSession> OnMultiplayerSessionChanged;
    Event<JoinSessionData> OnJoinMultiplayerFromInvite;
    JoinSessionData LastJoinedMultiplayerSessionData;

    const MultiplayerSession& CurrentMultiplayerSession() const { return m_CurrentMultiplayerSession; }
    // For whoever created or joined it; the manager never does this itself.
    void SetCurrentMultiplayerSession(MultiplayerSession a_MultiplayerSession);

    // These go to the primary module. Without one, a callback is told of the failure at once.
    void CreateNewMultiplayerSession(ConsoleUser a_ConsoleUser, MultiplayerSessionVisibility a_Visibility,
                                     const std::string& a_SessionID, int a_NumPlayers,
                                     const SessionProperties& a_CustomProperties, SessionCallback a_Callback);
    void JoinExistingMultiplayerSession(ConsoleUser a_ConsoleUser, JoinSessionData a_JoinSessionData,
                                        SessionCallback a_Callback);
    void InviteFriendsToSession(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                                const std::string& a_InviteMessage);
    void ReserveSlotForUser(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                            const std::string& a_TargetUserUniqueID, SlotReservedCallback a_SlotReservedCallback);
    void ReceivedSlotReservationData(const std::string& a_ReservationId, const std::string& a_TargetUserUniqueID);
    void MultiplayerRoundStarted(ConsoleUser a_ConsoleUser, int a_GameplayMode);
    void MultiplayerRoundEnded(ConsoleUser a_ConsoleUser);
    void BecomeHost(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession);
    void LeaveSession(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                      SessionLeftCallback a_Callback);
    void MakeSessionHiddenFromFriends(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession);

    void ReadyForGameInviteEvents();
    // For modules. Until the game is ready, only the latest is kept.
    void OnAcceptedJoinMultiplayerSessionInvite(JoinSessionData a_JoinSessionData);

    IMultiplayerSessionModule* PrimaryMultiplayerSessionModule() const { return firstModule(); }
    std::unique_ptr<IMultiplayerSessionModule> GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;

private:
    bool m_ReadyToFireJoinMultiplayerFromInviteEvent = false;
    JoinSessionData m_CachedJoinMultiplayerSessionDataFromInvite;
    MultiplayerSession m_CurrentMultiplayerSession;
};
