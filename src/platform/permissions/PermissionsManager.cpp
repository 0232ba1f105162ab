/*
 * Answers permission requests from a shared cache or by passing them to the modules in order until
 * one takes them. Answers from the cache and from the default module reach the callback one frame
 * later, after CheckForPermission has returned. A module answers through FireCallback, which can
 * also store the result for later requests.
 */
#include "platform/permissions/PermissionsManager.h"

#include "platform/managers/callNextFrame.h"

void PermissionCheckData::FireCallback(bool a_Result, bool a_ShouldCacheResult) const
{
    // The cache is filled before the callback runs, so a callback that asks again already finds
    // the answer.
    if (a_ShouldCacheResult)
        PermissionsManager::AddCachedPermission(m_PermissionType, a_Result);
    if (m_Callback)
        m_Callback(a_Result);
}

bool DefaultPermissionsModule::CheckForPermission(const PermissionCheckData& a_PermissionCheckData)
{
    // The request is copied because the reference points at a local of
    // PermissionsManager::CheckForPermission, which is gone when the next frame comes.
    m_PermissionsManager->start(callNextFrame([request = a_PermissionCheckData] {
        Log::info("Checking for permission type [ {} ] with value of [ True ]", enumName(request.m_PermissionType));
        request.FireCallback(true, false);
    }));
    return true;
}

void PermissionsManager::CheckForPermission(PermissionType a_PermissionType, std::string a_ActionNiceName,
                                            PermissionCheckData::Callback a_Callback, bool a_ShowPlatformPopupIfFailed,
                                            bool a_IgnoreCache)
{
    const PermissionCheckData request{a_PermissionType, std::move(a_ActionNiceName), std::move(a_Callback),
                                      a_ShowPlatformPopupIfFailed};
    if (!a_IgnoreCache && HasCachedPermission(a_PermissionType)) {
        // A refusal that is to be explained goes to the platform again.
        const bool granted = GetCachedPermission(a_PermissionType);
        // A cached grant is answered here with or without the popup flag. A cached refusal is
        // answered here when the flag is false; with true it goes on to the modules.
        if (granted || !a_ShowPlatformPopupIfFailed) {
            start(callNextFrame([=] { request.FireCallback(granted, false); }));
            return;
        }
    }
    // The search stops at the first module that returns true, so later ones are not asked.
    if (std::ranges::none_of(m_ModulesList, [&](const auto& each) { return each->CheckForPermission(request); }))
        Log::error("None of the Permissions Manager Modules were able to check for permissions!");
}

bool PermissionsManager::HasCachedPermission(PermissionType a_PermissionType)
{
    return m_CachedPermissionRequestItems.contains(a_PermissionType);
}

bool PermissionsManager::GetCachedPermission(PermissionType a_PermissionType)
{
    if (HasCachedPermission(a_PermissionType))
        return m_CachedPermissionRequestItems.at(a_PermissionType);
    Log::error("Trying to get a cached permission when it hasnt been cached yet! Defaulting to FALSE!");
    return false;
}

void PermissionsManager::AddCachedPermission(PermissionType a_PermissionType, bool a_Result)
{
    if (HasCachedPermission(a_PermissionType) && GetCachedPermission(a_PermissionType) != a_Result)
        Log::warning("You are replacing a cached permission with the opposite result - this seems unusual...");
    m_CachedPermissionRequestItems[a_PermissionType] = a_Result;
}

void PermissionsManager::ClearCachedPermissions()
{
    m_CachedPermissionRequestItems.clear();
}

void PermissionsManager::ShowErrorPopupManually(const PermissionCheckData& a_PCD)
{
    const std::string title = "Permission Error";
    const std::string message =
        fmt::format("You are unable to {} because of permission settings on your account.", a_PCD.m_ActionNiceName);
    if (OnErrorMessageToBeDisplayed.empty())
        Log::error("Error - needed to show a popup manually to display permission error, but no listener has been "
                   "subscribed to the PermissionsManager.OnErrorMessageToBeDisplayed event!\n{}\n{}",
                   title, message);
    else
        OnErrorMessageToBeDisplayed(title, message);
}

void PermissionsManager::Initialise()
{
    // The default module goes behind those registered before, since it takes whatever it is asked;
    // a module registered after it is not reached. The test keeps a repeated call from adding a
    // second one.
    if (!m_IsInitialised)
        RegisterNewModule(std::make_unique<DefaultPermissionsModule>());
    ModularManagerBase::Initialise();
}
