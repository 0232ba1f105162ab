#pragma once

#include "game.h"

class JsonDict;

// The named, coloured layers into which tools sort nested templates, read from a JSON resource.
class VRXNestedTemplateHelper {
public:
    static constexpr std::string_view SAVE_PATH = "VRXNestedTemplate/Settings/";
    static constexpr std::string_view LAYERS_FILE_NAME = "Layers";
    // What tools write; the loader takes any version.
    static constexpr int LAYER_FILE_VERSION = 1;
    static constexpr std::string_view defaultGuid = "00000000-0000-0000-0000-000000000000";

    struct VRXNestedTemplateLayer {
        std::string name = "Default";
        Color32 color{255, 0, 0, 255};
        bool isVisible = true;
    };

    // Loads the layers on first use, and again once the content has changed.
    static VRXNestedTemplateHelper& Instance();
    void LoadLayers();

    // By GUID, hyphenated and in lower case.
    std::map<std::string, VRXNestedTemplateLayer> m_Layers;

private:
    VRXNestedTemplateHelper() = default;

    void addLayer(const JsonDict& entry);

    std::optional<unsigned> m_LoadedFrom;
};
