/*
 * Forwards session requests to the first module and keeps the state on the game's side: the
 * current session, the data of the last join and an invitation that waits. Only
 * SetCurrentMultiplayerSession changes the current session, so creating, joining or leaving does
 * not touch it. Invitations enter through OnAcceptedJoinMultiplayerSessionInvite; they are held
 * until ReadyForGameInviteEvents is called and are fired at once from then on.
 */
#include "platform/sessions/MultiplayerSessionManager.h"

#include "platform/sessions/EditorMultiplayerSessionModule.h"
#include "platform/users/ConsoleUserManager.h"

void MultiplayerSessionManager::SetCurrentMultiplayerSession(MultiplayerSession a_MultiplayerSession)
{
    // Stored before the event fires, so a listener that reads CurrentMultiplayerSession sees the
    // new value. The event fires even when the session is the same as before or null.
    m_CurrentMultiplayerSession = a_MultiplayerSession;
    Log::error("Setting current multiplayer session: {}",
               a_MultiplayerSession ? a_MultiplayerSession->ToString() : "NULL");
    OnMultiplayerSessionChanged(a_MultiplayerSession);
}

void MultiplayerSessionManager::CreateNewMultiplayerSession(ConsoleUser a_ConsoleUser,
                                                            MultiplayerSessionVisibility a_Visibility,
                                                            const std::string& a_SessionID, int a_NumPlayers,
                                                            const SessionProperties& a_CustomProperties,
                                                            SessionCallback a_Callback)
{
    if (firstModule())
        firstModule()->CreateNewMultiplayerSession(a_ConsoleUser, a_Visibility, a_SessionID, a_NumPlayers,
                                                   a_CustomProperties, a_Callback);
    else if (a_Callback)
        a_Callback(MultiplayerSessionErrorStatus::NO_MODULE, nullptr);
}

void MultiplayerSessionManager::JoinExistingMultiplayerSession(ConsoleUser a_ConsoleUser,
                                                               JoinSessionData a_JoinSessionData,
                                                               SessionCallback a_Callback)
{
    // Recorded before the module is asked, so a callback that runs inside the call can already
    // read it. It stays whatever the outcome, even with no module.
    LastJoinedMultiplayerSessionData = a_JoinSessionData;
    if (firstModule())
        firstModule()->JoinExistingMultiplayerSession(a_ConsoleUser, a_JoinSessionData, a_Callback);
    else if (a_Callback)
        a_Callback(MultiplayerSessionErrorStatus::NO_MODULE, nullptr);
}

void MultiplayerSessionManager::InviteFriendsToSession(ConsoleUser a_ConsoleUser,
                                                       MultiplayerSession a_MultiplayerSession,
                                                       const std::string& a_InviteMessage)
{
    // Without a module the invitation is dropped, and the caller is not told.
    if (firstModule())
        firstModule()->InviteFriendsToSession(a_ConsoleUser, a_MultiplayerSession, a_InviteMessage);
}

void MultiplayerSessionManager::ReserveSlotForUser(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                                                   const std::string& a_TargetUserUniqueID,
                                                   SlotReservedCallback a_SlotReservedCallback)
{
    // The refusal carries the target id, so the caller can tell whose request failed.
    if (firstModule())
        firstModule()->ReserveSlotForUser(a_ConsoleUser, a_MultiplayerSession, a_TargetUserUniqueID,
                                          a_SlotReservedCallback);
    else if (a_SlotReservedCallback)
        a_SlotReservedCallback(false, "", a_TargetUserUniqueID);
}

void MultiplayerSessionManager::ReceivedSlotReservationData(const std::string& a_ReservationId,
                                                            const std::string& a_TargetUserUniqueID)
{
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    const ConsoleUser user = users ? users->LastValidPrimaryUser() : nullptr;
    // Only data meant for the last valid primary user goes on: with "A" as that user, a
    // reservation for "B" is ignored. With no such user, all of it is.
    if (firstModule() && user && user->UserUniqueID() == a_TargetUserUniqueID)
        firstModule()->ReceivedSlotReservationData(a_ReservationId, a_TargetUserUniqueID);
}

void MultiplayerSessionManager::MultiplayerRoundStarted(ConsoleUser a_ConsoleUser, int a_GameplayMode)
{
    if (firstModule())
        firstModule()->MultiplayerRoundStarted(a_ConsoleUser, a_GameplayMode);
}

void MultiplayerSessionManager::MultiplayerRoundEnded(ConsoleUser a_ConsoleUser)
{
    if (firstModule())
        firstModule()->MultiplayerRoundEnded(a_ConsoleUser);
}

void MultiplayerSessionManager::BecomeHost(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession)
{
    if (firstModule())
        firstModule()->BecomeHost(a_ConsoleUser, a_MultiplayerSession);
}

void MultiplayerSessionManager::LeaveSession(ConsoleUser a_ConsoleUser, MultiplayerSession a_MultiplayerSession,
                                             SessionLeftCallback a_Callback)
{
    // A successful answer leaves m_CurrentMultiplayerSession as it was; clearing it takes a call
    // of SetCurrentMultiplayerSession with null.
    if (firstModule())
        firstModule()->LeaveSession(a_ConsoleUser, a_MultiplayerSession, a_Callback);
    else if (a_Callback)
        a_Callback(false);
}

void MultiplayerSessionManager::MakeSessionHiddenFromFriends(ConsoleUser a_ConsoleUser,
                                                             MultiplayerSession a_MultiplayerSession)
{
    if (firstModule())
        firstModule()->MakeSessionHiddenFromFriends(a_ConsoleUser, a_MultiplayerSession);
}

void MultiplayerSessionManager::ReadyForGameInviteEvents()
{
    // Set before the replay below; otherwise the held invitation would go straight back into the
    // cache. Nothing resets it, so readiness lasts as long as the manager.
    m_ReadyToFireJoinMultiplayerFromInviteEvent = true;
    // Emptying the member keeps a second call from firing the same invitation again.
    if (const JoinSessionData held = std::exchange(m_CachedJoinMultiplayerSessionDataFromInvite, nullptr))
        OnAcceptedJoinMultiplayerSessionInvite(held);
}

void MultiplayerSessionManager::OnAcceptedJoinMultiplayerSessionInvite(JoinSessionData a_JoinSessionData)
{
    // Applying typeid to a dereferenced null pointer throws, hence the test in the log line; on a
    // real object it gives the concrete type.
    const IJoinMultiplayerSessionData* data = a_JoinSessionData.get();
    Log::info("Accepted join multiplayer session. Firing event. IJoinMultiplayerSessionData = {}",
              data ? className(typeid(*data)) : "NULL");
    // If invitations A and B arrive before the game is ready, B overwrites A, and
    // ReadyForGameInviteEvents later fires only B.
    if (m_ReadyToFireJoinMultiplayerFromInviteEvent)
        OnJoinMultiplayerFromInvite(a_JoinSessionData);
    else
        m_CachedJoinMultiplayerSessionDataFromInvite = a_JoinSessionData;
}

std::unique_ptr<IMultiplayerSessionModule> MultiplayerSessionManager::GetModuleForPlatform(SupportedModulePlatforms)
{
    // The platform is not looked at, so every value gets this module.
    return std::make_unique<EditorMultiplayerSessionModule>();
}
