#include "foundation/bundles/vrxAssetBundleData.h"

#include "foundation/application/VRXApplication.h"
#include "foundation/build/ServiceSettings.h"
#include "foundation/build/vrxBuildHelper.h"
#include "foundation/bundles/vrxAssetBundleManager.h"

std::string vrxAssetBundleData::LocalDiskFileLocation() const
{
    return fmt::format("{}/{}/{}", VRXApplication::streamingAssetsPath(),
                       vrxAssetBundleManager::ASSET_BUNDLE_STREAMING_ASSETS_DIRECTORY, m_BundleName);
}

std::string vrxAssetBundleData::RemoteServerFileURL() const
{
    return vrxBuildHelper::ReplaceStringWithVersionAndPlatform(m_BundlePath) + m_BundleName;
}

bool vrxAssetBundleData::IsNeededForScene(const std::string& a_SceneName) const
{
    return std::ranges::count(m_RequiredForScenes, a_SceneName) > 0;
}

const std::string& vrxAssetBundleInfo::ASSET_BUNDLE_URL()
{
    return ServiceSettings::get().assetBundleUrl;
}
