/*
 * Stands in for a platform's sessions with fixed answers: creating, joining and leaving report
 * success, reserving a slot reports failure, and the remaining calls do nothing.
 */
#pragma once

#include "platform/sessions/IMultiplayerSessionModule.h"

// Answers inside each call, and creates nothing.
class EditorMultiplayerSessionModule : public IMultiplayerSessionModule {
public:
    // SUCCESS comes with a null session here, so a caller must test the session as well as the
    // status.
    void CreateNewMultiplayerSession(ConsoleUser, MultiplayerSessionVisibility, const std::string&, int,
                                     const SessionProperties&, SessionCallback a_Callback) override
    {
        if (a_Callback)
            a_Callback(MultiplayerSessionErrorStatus::SUCCESS, nullptr);
    }

    // The join data is ignored, so null data succeeds too, again with a null session.
    void JoinExistingMultiplayerSession(ConsoleUser, JoinSessionData, SessionCallback a_Callback) override
    {
        if (a_Callback)
            a_Callback(MultiplayerSessionErrorStatus::SUCCESS, nullptr);
    }

    // Refuses with an empty reservation id and hands the target id back, the same answer the
    // manager gives when it has no module.
    void ReserveSlotForUser(ConsoleUser, MultiplayerSession, const std::string& a_TargetUserUniqueID,
                            SlotReservedCallback a_SlotReservedCallback) override
    {
        if (a_SlotReservedCallback)
            a_SlotReservedCallback(false, "", a_TargetUserUniqueID);
    }

    void LeaveSession(ConsoleUser, MultiplayerSession, SessionLeftCallback a_Callback) override
    {
        if (a_Callback)
            a_Callback(true);
    }

    void InviteFriendsToSession(ConsoleUser, MultiplayerSession, const std::string&) override {}
    void ReceivedSlotReservationData(const std::string&, const std::string&) override {}
    void MultiplayerRoundStarted(ConsoleUser, int) override {}
    void MultiplayerRoundEnded(ConsoleUser) override {}
    void BecomeHost(ConsoleUser, MultiplayerSession) override {}
    void MakeSessionHiddenFromFriends(ConsoleUser, MultiplayerSession) override {}
};
