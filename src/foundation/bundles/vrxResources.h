#pragma once

#include "foundation/bundles/vrxAssetBundle.h"

struct vrxAssetBundleData;

// Finds an asset in the loaded bundles by the last segment of its path, or else in the game's own content:
// a text in resources/, with any extension, and another asset in its usual folder.
class vrxResources {
public:
    struct AssetBundleWrapper {
        std::shared_ptr<const vrxAssetBundle> m_AssetBundle;
        const vrxAssetBundleData* m_VRXAssetBundleDetails = nullptr;
    };

    static inline Event<const AssetBundleWrapper&> OnResourcesAssetBundleAdded;

    static void AddResourceAssetBundle(std::shared_ptr<const vrxAssetBundle> a_VRXAssetBundle,
                                       const vrxAssetBundleData& a_AssetBundleDetails);
    // Before the bundle table is filled anew.
    static void ForgetAssetBundles() { m_ResourceAssetBundles.clear(); }
    static std::optional<AssetBundleWrapper> GetAssetBundleWrapper(std::string_view a_AssetBundleName);

    // None when it is nowhere.
    template <class T = std::string>
    static Resource<T> Load(const std::string& a_Path)
    {
        if (a_Path.empty())
            return {};
        const std::string name = a_Path.substr(a_Path.find_last_of("/\\") + 1);
        for (const AssetBundleWrapper& wrapper : m_ResourceAssetBundles)
            if (Resource<T> found = wrapper.m_AssetBundle->LoadAsset<T>(name))
                return found;
        Resource<T> builtIn = loadBuiltIn<T>(a_Path);
        if (!builtIn && !m_ResourceAssetBundles.empty())
            reportMissing(a_Path, name, typeid(T));
        return builtIn;
    }

private:
    template <class T>
    static Resource<T> loadBuiltIn(const std::string& path)
    {
        if constexpr (std::same_as<T, std::string>)
            return builtInText(path);
        else
            return isBuiltIn(T::folder, path) ? Asset<T>::load(path) : nullptr;
    }

    static std::optional<std::string> builtInText(const std::string& path);
    static bool isBuiltIn(std::string_view folder, const std::string& path);
    static void reportMissing(const std::string& path, const std::string& name, const std::type_info& type);

    static std::vector<AssetBundleWrapper> m_ResourceAssetBundles;
};
