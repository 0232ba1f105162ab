#pragma once

#include "foundation/records/Bytes.h"
#include "foundation/records/IRecordSerializable.h"
#include "game.h"

// One scan: what was scanned, and what the catalogue needs to show it again as it looked.
struct scanInfo : IRecordSerializable {
    // A scene's ambient light, with its colours cut down to bytes.
    struct EnvironmentLighting : IRecordSerializable {
        // As stored: 0 sky, 1 graded, 3 flat, 4 custom.
        int ambientMode = 0;
        float ambientIntensity = 0;
        Color32 ambientLightColor;
        Color32 ambientEquatorColor;
        Color32 ambientGroundColor;
        Color32 ambientSkyColor;

        EnvironmentLighting() = default;
        EnvironmentLighting(int mode, float intensity, Color light, Color ground, Color equator, Color sky);

        void applyToScene() const;
        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    // The `attempt` of a record whose path has been reversed.
    static constexpr int secondAttempt = 2;

    std::string name;
    std::string species;
    std::string dataType;
    std::string use;
    // In chunks.
    int value = 0;
    bool rare = false;
    // The names from the top of the scene down to the scanned object, each followed by "/".
    std::string templatePath;
    std::optional<Bytes> visualData;
    // A record that has none takes the scene's when it is saved.
    mutable std::optional<EnvironmentLighting> lighting;
    int attempt = 0;

    static EnvironmentLighting GetCurrentSceneLightingData();
    void populateTemplatePathFromSceneObject(const SceneObject& scanned);
    // Compares what the player can read, not how the model looks.
    bool hasSameDataAs(const scanInfo& other) const;

    void Serialize(RecordSerializer& stream) const override;
    void Deserialize(RecordSerializer& stream) override;

    static void describe(Type<scanInfo>& type);
};
