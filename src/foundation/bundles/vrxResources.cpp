#include "foundation/bundles/vrxResources.h"

#include "engine/content/Content.h"
#include "foundation/bundles/vrxAssetBundleData.h"

std::vector<vrxResources::AssetBundleWrapper> vrxResources::m_ResourceAssetBundles;

void vrxResources::AddResourceAssetBundle(std::shared_ptr<const vrxAssetBundle> a_VRXAssetBundle,
                                          const vrxAssetBundleData& a_AssetBundleDetails)
{
    const AssetBundleWrapper wrapper{std::move(a_VRXAssetBundle), &a_AssetBundleDetails};
    m_ResourceAssetBundles.push_back(wrapper);
    OnResourcesAssetBundleAdded(wrapper);
}

std::optional<vrxResources::AssetBundleWrapper> vrxResources::GetAssetBundleWrapper(std::string_view a_AssetBundleName)
{
    for (const AssetBundleWrapper& wrapper : m_ResourceAssetBundles)
        if (wrapper.m_VRXAssetBundleDetails->m_BundleName == a_AssetBundleName)
            return wrapper;
    return std::nullopt;
}

std::optional<std::string> vrxResources::builtInText(const std::string& path)
{
    for (const std::string& file : Content::files())
        if (file.substr(0, file.rfind('.')) == "resources/" + path)
            return Content::text(file);
    return std::nullopt;
}

bool vrxResources::isBuiltIn(std::string_view folder, const std::string& path)
{
    return Content::has(folder, path);
}

void vrxResources::reportMissing(const std::string& path, const std::string& name, const std::type_info& type)
{
    Log::warning("!!! Couldnt find the asset [{}] aka ({}){} in any of the [{}] asset bundles, or in resources.", path,
                 name, type == typeid(std::string) ? "" : fmt::format(" of type [{}]", className(type)),
                 m_ResourceAssetBundles.size());
}
