/*
 * Fills a map of layers, keyed by normalized GUID, from a JSON resource. Instance compares the
 * recorded content version with the current one and calls LoadLayers when they differ. Each load
 * starts again from the default layer alone, so a file that is missing, or lacks its version or
 * layers, leaves just that one.
 */
#include "foundation/templates/VRXNestedTemplateHelper.h"

#include "engine/content/Content.h"
#include "foundation/bundles/vrxResources.h"
#include "foundation/extensions/ValueExtensions.h"
#include "foundation/json/DictHelper.h"
#include "foundation/json/JsonCodec.h"

namespace {

// Takes the 32 digits with or without hyphens and brackets.
std::optional<std::string> normalGuid(std::string text)
{
    std::erase_if(text, [](char sign) { return std::string_view("-{}()").find(sign) != std::string_view::npos; });
    // Lower case comes before the digit test, which accepts no capitals, and makes keys of
    // different spelling equal.
    text = toLower(std::move(text));
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    // Each position counts the hyphens already inserted: 13 is 8 digits, one hyphen and 4 more
    // digits. The result has groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, "-");
    return text;
}

} // namespace

VRXNestedTemplateHelper& VRXNestedTemplateHelper::Instance()
{
    static VRXNestedTemplateHelper m_Instance;
    if (m_Instance.m_LoadedFrom != Content::version())
        m_Instance.LoadLayers();
    return m_Instance;
}

void VRXNestedTemplateHelper::LoadLayers()
{
    // Recorded before anything is read, so a failed load is not repeated at each call of Instance
    // but waits for new content.
    m_LoadedFrom = Content::version();
    m_Layers = {{std::string(defaultGuid), {}}};
    const std::optional<std::string> text = vrxResources::Load(std::string(SAVE_PATH).append(LAYERS_FILE_NAME));
    if (!text)
        return;

    const JsonValue tree = JsonCodec::jsonDecode(*text);
    const JsonDict* file = tree.get<JsonDict>();
    if (!file || !file->find("Version")) {
        Log::error("Cannot load VRX Nested Template layers. Version is missing from layer settings file!");
        return;
    }
    const JsonValue* layers = file->find("Layers");
    if (!layers) {
        Log::error("Cannot load VRX Nested Template layers. Layers are missing in dictionary!");
        return;
    }
    for (const JsonDict& entry : DictHelper::ConvertListOfObjectsToType<JsonDict>(layers->get<JsonList>()))
        addLayer(entry);
    Log::info("Finished loading VRX Nested Template Layers file");
}

void VRXNestedTemplateHelper::addLayer(const JsonDict& entry)
{
    const auto name = DictHelper::GetValue<std::string>(&entry, "name", "");
    // A later entry with the same GUID replaces the earlier one. The layer starts out visible,
    // since the file's visibility is not read.
    if (const std::optional<std::string> guid = normalGuid(DictHelper::GetValue<std::string>(&entry, "guid", "")))
        m_Layers[*guid] = {name, ColorExtensions::FromHex(DictHelper::GetIntValue(&entry, "color", 0))};
    else
        Log::error("The VRX Nested Template layer [{}] has no valid guid.", name);
}
