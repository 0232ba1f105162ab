/*
 * Declares what a platform provides to MultiplayerSessionManager, which forwards its calls here
 * with the arguments unchanged. Creating, joining, reserving and leaving report through a
 * callback; the other calls return nothing, so their caller learns no outcome. A callback may run
 * before the call returns, as it does in EditorMultiplayerSessionModule.
 */
#pragma once

#include "platform/managers/IModularModuleBase.h"
#include "platform/sessions/IMultiplayerSession.h"
#include "platform/users/IConsoleUser.h"

// Any of these may be empty.
using SessionCallback = std::function<void(MultiplayerSessionErrorStatus status, MultiplayerSession session)>;
using SlotReservedCallback =
    std::function<void(bool reserved, const std::string& reservationId, const std::string& targetUserId)>;
using SessionLeftCallback = std::function<void(bool left)>;

// A platform's online sessions.
class IMultiplayerSessionModule : public IModularModuleBase {
public:
    // An implementation must test the callback before using it, since calling an empty
    // std::function throws and the manager passes it on untested.
    virtual void CreateNewMultiplayerSession(ConsoleUser a_ConsoleUser, MultiplayerSessionVisibility a_Visibility,
                                             const std::string& a_SessionID, int a_NumPlayers,
                                             const SessionProperties& a_CustomProperties,
                                             SessionCallback a_Callback) = 0;
    // The manager does not check the join data either, so null can arrive here.
    virtual void JoinExistingMultiplayerSession(ConsoleUser a_ConsoleUser, JoinSessionData a_JoinSessionData,
                                                SessionCallback a_Callback) = 0;
    virtual void InviteFriendsToSession(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                                        const std::string& a_InviteMessage) = 0;
    // The callback gets the target id back, so one callback can serve requests for several users.
    virtual void ReserveSlotForUser(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                                    const std::string& a_TargetUserUniqueID,
                                    SlotReservedCallback a_SlotReservedCallback) = 0;
    // The manager calls this only when the target is the last valid primary user.
    virtual void ReceivedSlotReservationData(const std::string& a_ReservationId,
                                             const std::string& a_TargetUserUniqueID) = 0;
    virtual void MultiplayerRoundStarted(ConsoleUser a_ConsoleUser, int a_GameplayMode) = 0;
    virtual void MultiplayerRoundEnded(ConsoleUser a_ConsoleUser) = 0;
    virtual void BecomeHost(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession) = 0;
    virtual void LeaveSession(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                              SessionLeftCallback a_Callback) = 0;
    virtual void MakeSessionHiddenFromFriends(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession) = 0;
};
