#include "foundation/bundles/vrxAssetBundleManager.h"

using vrxAssetBundleInfo::ASSET_BUNDLES;

bool vrxAssetBundleManager::LoadAssetBundles(const Rows& a_AssetBundles, Callback a_CompleteCallback)
{
    AssetBundleLoadingCallback request{a_AssetBundles, std::move(a_CompleteCallback)};
    if (request.IsComplete()) {
        Log::info("All bundles are already downloaded - hitting callback!");
        request.m_Callback(true);
        return true;
    }
    m_AssetBundleLoadingCallbacks.push_back(std::move(request));
    for (vrxAssetBundleData* row : a_AssetBundles) {
        if (std::exchange(row->m_BundleIsBeingDownloaded, true))
            Log::info(
                "Request included asset bundle that is currently being downloaded - will wait for it to finish...");
        else
            StartLoadingAssetBundle(*row);
    }
    return false;
}

bool vrxAssetBundleManager::LoadAssetBundles(const std::vector<std::string>& a_BundleNames, Callback a_CompleteCallback)
{
    Rows rows;
    for (const std::string& name : a_BundleNames)
        if (const auto row = std::ranges::find(ASSET_BUNDLES, name, &vrxAssetBundleData::m_BundleName);
            row != ASSET_BUNDLES.end())
            rows.push_back(&*row);
    if (!rows.empty())
        return LoadAssetBundles(rows, std::move(a_CompleteCallback));
    a_CompleteCallback(false);
    return true;
}

bool vrxAssetBundleManager::LoadAssetBundle(const std::string& a_BundleName, Callback a_CompleteCallback)
{
    return LoadAssetBundles(std::vector{a_BundleName}, std::move(a_CompleteCallback));
}

bool vrxAssetBundleManager::LoadAllAssetBundles(Callback a_Callback)
{
    Rows rows;
    for (vrxAssetBundleData& row : ASSET_BUNDLES)
        rows.push_back(&row);
    return LoadAssetBundles(rows, std::move(a_Callback));
}

bool vrxAssetBundleManager::LoadAssetBundlesForScene(const std::string& a_SceneName, Callback a_Callback)
{
    return LoadAssetBundles(AssetBundlesRequiredForScene(a_SceneName), std::move(a_Callback));
}

vrxAssetBundleManager::Rows vrxAssetBundleManager::AssetBundlesRequiredForScene(const std::string& a_SceneName)
{
    Rows rows;
    for (vrxAssetBundleData& row : ASSET_BUNDLES)
        if (row.IsNeededForScene(a_SceneName))
            rows.push_back(&row);
    return rows;
}

bool vrxAssetBundleManager::AreAllAssetBundlesLoadedForScene(const std::string& a_SceneName)
{
    return std::ranges::all_of(AssetBundlesRequiredForScene(a_SceneName),
                               [](const vrxAssetBundleData* row) { return row->m_DownloadedAssetBundle != nullptr; });
}

void vrxAssetBundleManager::CheckForAssetBundleCallbackCompletion()
{
    // A callback may make new requests, which go to the end of the list.
    for (int i = countOf(m_AssetBundleLoadingCallbacks) - 1; i >= 0; --i) {
        const auto request = m_AssetBundleLoadingCallbacks.begin() + i;
        if (!request->IsComplete())
            continue;
        const Callback callback = std::move(request->m_Callback);
        m_AssetBundleLoadingCallbacks.erase(request);
        Log::info("!!! Just finished loading all the asset bundles required! Hitting the callback now...");
        callback(true);
    }
}

vrxAssetBundleManager::Progress vrxAssetBundleManager::progressFor(const std::string& scene) const
{
    Progress progress;
    for (const Download& download : m_ActiveWWWCalls) {
        if (scene.empty() || (download.row && download.row->IsNeededForScene(scene))) {
            progress.complete += download.request.progress();
            ++progress.total;
        }
    }
    return progress;
}

void vrxAssetBundleManager::AssetBundleLoadingProgress(float& a_ProgressComplete, float& a_TotalAmount) const
{
    a_ProgressComplete += GetCurrentAssetBundleProgress();
    a_TotalAmount += GetTotalAssetBundlesToLoad();
}

float vrxAssetBundleManager::GetCurrentAssetBundleProgressForCurrentLoadingScene() const
{
    return progressFor(m_CurrentSceneToCheckForActiveWWWCalls).complete;
}

float vrxAssetBundleManager::GetTotalAssetBundlesToLoadForCurrentLoadingScene() const
{
    return progressFor(m_CurrentSceneToCheckForActiveWWWCalls).total;
}

void vrxAssetBundleManager::AssetBundleLoadingProgressForCurrentLoadingScene(float& a_ProgressComplete,
                                                                             float& a_TotalAmount) const
{
    a_ProgressComplete += GetCurrentAssetBundleProgressForCurrentLoadingScene();
    a_TotalAmount += GetTotalAssetBundlesToLoadForCurrentLoadingScene();
}
