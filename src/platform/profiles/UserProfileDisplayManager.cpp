/*
 * Offers each request to the modules in order and stops at the first that takes it. Icons are
 * looked up by user and size before a module is asked, and stored when a module delivers one, so a
 * later request for the same pair needs no module. Failed downloads are not stored, so the next
 * request tries them again.
 */
#include "platform/profiles/UserProfileDisplayManager.h"

void UserProfileDisplayManager::ShowUserProfile(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID)
{
    for (const auto& each : m_ModulesList)
        if (each->ShowUserProfile(a_RequestingUser, a_TargetUserID))
            return;
}

void UserProfileDisplayManager::GetUserIconAsync(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID,
                                                 UserIconSize a_IconSize, IConsoleUser::IconCallback a_Callback)
{
    const auto answer = [a_Callback](bool success, Asset<Texture> icon) {
        if (a_Callback)
            a_Callback(success, icon);
    };
    if (const auto row = GetCachedUserIconDownload(a_TargetUserID, a_IconSize))
        return answer(true, row->m_Texture2D);

    // The manager may be gone when the module answers, so self is tested; the caller is answered
    // either way, but the icon is then not stored.
    const auto keepAndAnswer = [=, self = Ref(*this)](bool success, Asset<Texture> icon) {
        if (success && self)
            self->AddCachedUserIconDownload(a_TargetUserID, a_IconSize, icon);
        answer(success, icon);
    };
    for (const auto& each : m_ModulesList)
        if (each->GetUserIconAsync(a_RequestingUser, a_TargetUserID, a_IconSize, keepAndAnswer))
            return;
    answer(false, nullptr);
}

std::optional<UserProfileDisplayManager::CachedUserIconDownload>
UserProfileDisplayManager::GetCachedUserIconDownload(std::string_view a_TargetUserID, UserIconSize a_IconSize) const
{
    // An icon kept in another size is a miss.
    for (const CachedUserIconDownload& row : m_CachedUserIconDownloads)
        if (row.m_TargetUserID == a_TargetUserID && row.m_IconSize == a_IconSize)
            return row;
    return std::nullopt;
}

void UserProfileDisplayManager::AddCachedUserIconDownload(std::string a_TargetUserID, UserIconSize a_IconSize,
                                                          Asset<Texture> a_Texture2D)
{
    m_CachedUserIconDownloads.push_back({std::move(a_TargetUserID), a_IconSize, std::move(a_Texture2D)});
}
