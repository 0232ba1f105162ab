/*
 * Turns JSON text into the name tables behind bundles and their manifest, both through readTable,
 * and answers lookups from them. Asset texts are stored as they come; LoadAsset parses one only
 * when a typed asset is asked for.
 */
#include "foundation/bundles/vrxAssetBundle.h"

#include "foundation/json/JsonCodec.h"

namespace {

constexpr std::size_t hashDigits = 32;

// False unless the text is a JSON object of strings.
bool readTable(std::string_view json, std::map<std::string, std::string>& table)
{
    const JsonValue tree = JsonCodec::jsonDecode(json);
    const JsonDict* dict = tree.get<JsonDict>();
    if (!dict)
        return false;
    // One value that is not a string rejects the whole table. Entries read before it stay in the
    // table, so both callers drop their object on false.
    for (const auto& [name, value] : dict->entries()) {
        if (!value.get<std::string>())
            return false;
        table[name] = value.text();
    }
    return true;
}

} // namespace

std::shared_ptr<const vrxAssetBundle> vrxAssetBundle::parse(std::string_view file)
{
    const auto bundle = std::make_shared<vrxAssetBundle>();
    return readTable(file, bundle->assets) ? bundle : nullptr;
}

std::vector<std::string> vrxAssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& asset : assets)
        names.push_back(asset.first);
    return names;
}

std::optional<AssetBundleManifest> AssetBundleManifest::parse(std::string_view text)
{
    AssetBundleManifest manifest;
    return readTable(text, manifest.hashes) ? std::optional(manifest) : std::nullopt;
}

std::string AssetBundleManifest::hashOf(const std::string& bundleName) const
{
    const auto found = hashes.find(bundleName);
    // Lower case makes "AB12" and "ab12" compare equal; an unlisted bundle gets 32 zeros.
    return found == hashes.end() ? std::string(hashDigits, '0') : toLower(found->second);
}
