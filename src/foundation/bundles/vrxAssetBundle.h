#pragma once

#include "game.h"

// What a resource's text is asked for as: the text itself, or an asset built from it as a recipe.
template <class T>
using Resource = std::conditional_t<std::same_as<T, std::string>, std::optional<std::string>, Asset<T>>;

// Content shipped apart from the game. Its file is a JSON object that maps each asset's name to its text.
class vrxAssetBundle {
public:
    // Null when the text is not a bundle.
    static std::shared_ptr<const vrxAssetBundle> parse(std::string_view file);

    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& a_Name) const { return assets.contains(a_Name); }

    // None when it is missing, or not a T.
    template <class T = std::string>
    Resource<T> LoadAsset(const std::string& a_Name) const
    {
        if (!Contains(a_Name))
            return {};
        if constexpr (std::same_as<T, std::string>) {
            return assets.at(a_Name);
        } else {
            try {
                return Asset<T>::from(Node::parse(assets.at(a_Name), a_Name));
            } catch (const ContentError& failure) {
                Log::warning("{}", failure.what());
                return {};
            }
        }
    }

private:
    std::map<std::string, std::string> assets;
};

// The content hash of each bundle, as a JSON object that maps its name to 32 hexadecimal digits.
class AssetBundleManifest {
public:
    // None when the text is not a manifest.
    static std::optional<AssetBundleManifest> parse(std::string_view text);

    // All zeros for a bundle that it does not list.
    std::string hashOf(const std::string& bundleName) const;

private:
    std::map<std::string, std::string> hashes;
};
