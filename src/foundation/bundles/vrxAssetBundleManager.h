#pragma once

#include "engine/net/HttpRequest.h"
#include "foundation/build/vrxBuildInfo.h"
#include "foundation/bundles/vrxAssetBundle.h"
#include "foundation/bundles/vrxAssetBundleData.h"
#include "foundation/singletons/ComponentSingletonPersistent.h"

#include <list>

// Loads asset bundles on request: from the server when its manifest lists another hash than ours, else from the disk.
// Every request completes, with true even when bundles failed; the rows and the error events tell which.
class vrxAssetBundleManager : public ComponentSingletonPersistent<vrxAssetBundleManager> {
public:
    using Rows = std::vector<vrxAssetBundleData*>;
    using Callback = std::function<void(bool)>;

    static constexpr std::string_view ASSET_BUNDLE_SAVED_VERSION_FILENAME = "AssetBundleSavedVersion";
    static constexpr std::string_view ASSET_BUNDLE_LOCAL_CACHING_FOLDER = "AssetBundles";
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST_FILENAME = "AssetBundleManifest";
    static constexpr std::string_view ASSET_BUNDLE_STREAMING_ASSETS_DIRECTORY = "AssetBundles";
    static constexpr std::string_view ASSET_BUNDLE_STREAMING_ASSETS_MANIFEST_FILENAME =
        vrxBuildInfo::BUILD_TARGET_GROUP_STRING;

    static inline Event<> OnAssetBundleManifestError;
    static inline Event<const vrxAssetBundleData&> OnAssetBundleDownloadError;

    // Each returns true when the callback has already run.
    bool LoadAssetBundles(const Rows& a_AssetBundles, Callback a_CompleteCallback);
    // Names without a row are skipped; if that leaves none, the callback gets false.
    bool LoadAssetBundles(const std::vector<std::string>& a_BundleNames, Callback a_CompleteCallback);
    bool LoadAssetBundle(const std::string& a_BundleName, Callback a_CompleteCallback);
    bool LoadAllAssetBundles(Callback a_Callback);
    bool LoadAssetBundlesForScene(const std::string& a_SceneName, Callback a_Callback);
    void StartLoadingAssetBundle(vrxAssetBundleData& a_AssetBundle);

    static Rows AssetBundlesRequiredForScene(const std::string& a_SceneName);
    // A failed bundle does not count as loaded.
    static bool AreAllAssetBundlesLoadedForScene(const std::string& a_SceneName);

    Routine LoadAssetBundleManifest();
    // Stays true once the fetch has begun.
    bool IsLoadingAssetBundleManifest() const { return m_LoadingAssetBundleManifest; }
    bool HasFinishedLoadingAssetBundleManifest() const { return m_FinishedLoadingAssetBundleManifest; }
    bool GotErrorLoadingAssetBundleManifest() const
    {
        return m_FinishedLoadingAssetBundleManifest && !m_ServerAssetBundleManifest;
    }
    const std::optional<AssetBundleManifest>& ServerAssetBundleManifest() const { return m_ServerAssetBundleManifest; }
    const std::optional<AssetBundleManifest>& LocalAssetBundleManifest() const { return m_LocalAssetBundleManifest; }

    // Over the running downloads: the sum of their progress, their number, and both added to running totals.
    float GetCurrentAssetBundleProgress() const { return progressFor("").complete; }
    float GetTotalAssetBundlesToLoad() const { return progressFor("").total; }
    void AssetBundleLoadingProgress(float& a_ProgressComplete, float& a_TotalAmount) const;
    // The same over those that the scene set here needs; over all while none is set.
    void SetCurrentSceneLoadingForLoadingProgress(std::string a_SceneName)
    {
        m_CurrentSceneToCheckForActiveWWWCalls = std::move(a_SceneName);
    }
    const std::string& CurrentSceneToCheckForActiveWWWCalls() const { return m_CurrentSceneToCheckForActiveWWWCalls; }
    float GetCurrentAssetBundleProgressForCurrentLoadingScene() const;
    float GetTotalAssetBundlesToLoadForCurrentLoadingScene() const;
    void AssetBundleLoadingProgressForCurrentLoadingScene(float& a_ProgressComplete, float& a_TotalAmount) const;

private:
    struct AssetBundleLoadingCallback {
        Rows m_AssetBundlesRequired;
        Callback m_Callback;

        bool IsComplete() const
        {
            return std::ranges::all_of(m_AssetBundlesRequired, &vrxAssetBundleData::IsDownloaded);
        }
    };

    struct Download {
        HttpRequest request;
        // Null for the manifest.
        const vrxAssetBundleData* row;
    };

    struct Fetched {
        std::string file;
        std::string error;
    };

    struct Progress {
        float complete = 0;
        float total = 0;
    };

    Progress progressFor(const std::string& scene) const;
    void CheckForAssetBundleCallbackCompletion();

    Routine fetch(std::string url, const vrxAssetBundleData* row, Fetched& result);
    Routine loadBundle(vrxAssetBundleData& row);
    bool isUpToDate(const vrxAssetBundleData& row) const;
    Routine downloadBundle(vrxAssetBundleData& row);

    std::vector<AssetBundleLoadingCallback> m_AssetBundleLoadingCallbacks;
    std::list<Download> m_ActiveWWWCalls;
    std::string m_CurrentSceneToCheckForActiveWWWCalls;
    bool m_LoadingAssetBundleManifest = false;
    bool m_FinishedLoadingAssetBundleManifest = false;
    std::optional<AssetBundleManifest> m_ServerAssetBundleManifest;
    std::optional<AssetBundleManifest> m_LocalAssetBundleManifest;
};
