#pragma once

#include "platform/managers/ModularManagerBase.h"

enum class PermissionType { USER_GENERATED_CONTENT, JOIN_ONLINE_SESSION, START_ONLINE_SESSION, TEXT_CHAT, VOICE_CHAT };

// One request for a permission.
struct PermissionCheckData {
    using Callback = std::function<void(bool granted)>;

    PermissionType m_PermissionType;
    // Completes "You are unable to ...".
    std::string m_ActionNiceName;
    Callback m_Callback;
    bool m_ShowPlatformPopupIfFailed = false;

    void FireCallback(bool a_Result, bool a_ShouldCacheResult) const;
};

class IPermissionsModule : public IModularModuleBase {
public:
    // True when the module takes the request and will answer it through FireCallback.
    virtual bool CheckForPermission(const PermissionCheckData& a_PermissionCheckData) = 0;
};

// Grants everything, one frame later.
class DefaultPermissionsModule : public IPermissionsModule {
public:
    bool CheckForPermission(const PermissionCheckData& a_PermissionCheckData) override;
    void Initialise(Component& a_Manager) override { m_PermissionsManager = a_Manager; }

private:
    Ref<Component> m_PermissionsManager;
};

// Answers whether the signed-in account may use an online feature. A request that no module takes is never answered.
class PermissionsManager : public ModularManagerBase<PermissionsManager, IPermissionsModule> {
public:
    using PermissionType = ::PermissionType;
    using PermissionCheckData = ::PermissionCheckData;

    // With a title and a message.
    static inline Event<const std::string&, const std::string&> OnErrorMessageToBeDisplayed;

    void CheckForPermission(PermissionType a_PermissionType, std::string a_ActionNiceName,
                            PermissionCheckData::Callback a_Callback, bool a_ShowPlatformPopupIfFailed,
                            bool a_IgnoreCache);

    static bool HasCachedPermission(PermissionType a_PermissionType);
    static bool GetCachedPermission(PermissionType a_PermissionType);
    static void AddCachedPermission(PermissionType a_PermissionType, bool a_Result);
    static void ClearCachedPermissions();

    // For modules whose platform shows no explanation of its own.
    static void ShowErrorPopupManually(const PermissionCheckData& a_PCD);

    void Initialise() override;

private:
    static inline std::map<PermissionType, bool> m_CachedPermissionRequestItems;
};
