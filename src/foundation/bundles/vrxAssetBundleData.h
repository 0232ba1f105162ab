#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

class vrxAssetBundle;

// One row of the bundle table. A bundle is tried once in a run, and then stays loaded or failed.
struct vrxAssetBundleData {
    int m_BundleID = -1;
    // Its file name, and its key in the manifests.
    std::string m_BundleName;
    // The address of its folder on the server, with the placeholders of vrxBuildHelper.
    std::string m_BundlePath;
    bool m_BundleIsIncludedInPackage = false;
    std::vector<std::string> m_RequiredForScenes;

    bool m_BundleIsBeingDownloaded = false;
    std::shared_ptr<const vrxAssetBundle> m_DownloadedAssetBundle;
    bool m_BundleDownloadedWithError = false;

    // Of the copy that ships with the game.
    std::string LocalDiskFileLocation() const;
    std::string RemoteServerFileURL() const;
    bool IsDownloaded() const { return m_BundleDownloadedWithError || m_DownloadedAssetBundle; }
    bool IsNeededForScene(const std::string& a_SceneName) const;
};

namespace vrxAssetBundleInfo {

// This build ships everything in its package.
inline std::deque<vrxAssetBundleData> ASSET_BUNDLES;
inline constexpr bool ANDROID_REQUIRES_MAIN_EXTENSION_FILE = false;
inline constexpr bool ANDROID_REQUIRES_PATCH_EXTENSION_FILE = false;
// The download base address, set by the distributor in the service settings; the manifest bundle lies there too.
const std::string& ASSET_BUNDLE_URL();
inline const std::string& ASSET_BUNDLE_MANIFEST_URL()
{
    return ASSET_BUNDLE_URL();
}

} // namespace vrxAssetBundleInfo
