#pragma once

#include "platform/managers/ModularManagerBase.h"
#include "platform/users/IConsoleUser.h"

// Each operation answers whether the module takes the request.
class IUserProfileDisplayModule : public IModularModuleBase {
public:
    virtual bool ShowUserProfile(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID) = 0;
    virtual bool GetUserIconAsync(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID,
                                  UserIconSize a_IconSize, IConsoleUser::IconCallback a_Callback) = 0;
};

// Has the platform show other users' profiles, and fetches and keeps their icons.
class UserProfileDisplayManager : public ModularManagerBase<UserProfileDisplayManager, IUserProfileDisplayModule> {
public:
    struct CachedUserIconDownload {
        std::string m_TargetUserID;
        UserIconSize m_IconSize;
        Asset<Texture> m_Texture2D;
    };

    void ShowUserProfile(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID);
    // A kept icon, and the lack of a module, are answered inside the call.
    void GetUserIconAsync(ConsoleUser a_RequestingUser, const std::string& a_TargetUserID, UserIconSize a_IconSize,
                          IConsoleUser::IconCallback a_Callback);

    std::optional<CachedUserIconDownload> GetCachedUserIconDownload(std::string_view a_TargetUserID,
                                                                    UserIconSize a_IconSize) const;
    void AddCachedUserIconDownload(std::string a_TargetUserID, UserIconSize a_IconSize, Asset<Texture> a_Texture2D);

private:
    std::vector<CachedUserIconDownload> m_CachedUserIconDownloads;
};
