#pragma once

#include "game.h"

// Blends its mesh along a row of shapes by the planet's surface intensity, so that rougher planets get rougher ground.
class terrainMorpher : public Component {
public:
    // At least two, all with the same number of vertices.
    std::vector<Asset<Mesh>> m_Meshes;
    // 0..1 along the shapes: the planet's surface intensity when the piece was made.
    float step = 0;

    // `t` runs from 0 to the index of the last shape.
    void SetMorph(float t);
    void SetComplexMorph(int srcIndex, int dstIndex, float t);

    static void describe(Type<terrainMorpher>& type);

private:
    void onCreate() override;
};

// These two only list the parts of a rock or a plant.
class rocksManager : public Component {
public:
    std::vector<Ref<Renderer>> rockPieces;

    static void describe(Type<rocksManager>& type);
};

class simplePlantManager : public Component {
public:
    std::vector<Ref<Renderer>> plantPieces;

    static void describe(Type<simplePlantManager>& type);
};
