#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon through points that faces the camera.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    // Otherwise the points are in the object's space.
    bool worldSpace = true;
    // Without a material: a glow with soft edges instead of a plain band.
    bool beam = false;

    const std::vector<Vec3>& points() const { return path; }
    void setPoints(std::vector<Vec3> points);
    void setPointCount(int count);
    void setPoint(int index, Vec3 point);

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<LineRenderer>& type);

private:
    Asset<Material> defaultMaterial(int index) const override;
    bool hasRestlessBounds() const override { return true; }

    Vec3 worldPoint(std::size_t index) const;

    std::vector<Vec3> path;
    Mesh ribbon;
};

} // namespace engine
