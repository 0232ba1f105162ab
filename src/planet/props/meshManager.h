#pragma once

#include "game.h"
#include "planet/props/IScanVisualSerializer.h"

// Picks one mesh for each part of a prop, once. Copies made afterwards inherit the choice.
class meshManager : public Component, public IScanVisualSerializer {
public:
    static constexpr std::uint8_t VERSION = 1;

    struct meshes {
        // For the log.
        std::string name;
        // Parts that share it show the same variant.
        int id = 0;
        Ref<MeshRenderer> meshFilter;
        std::vector<Asset<Mesh>> mesh;
        // By variant; zero keeps the part's scale.
        std::vector<Vec3> forceScale;
        bool used = false;
        int chosenIndex = 0;

        void show(int index);

        static void describe(Type<meshes>& type);
    };

    // At most 255.
    std::vector<meshes> parts;

    void setupClone() { updateModels(); }
    void updateModels();

    void serializeVisualState(RecordSerializer& a_RecordSerializer) override;
    void deserializeVisualState(RecordSerializer& a_RecordSerializer) override;

    static void describe(Type<meshManager>& type);

private:
    void matchLinkedParts(const meshes& leader);
};
