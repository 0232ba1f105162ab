#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// A flat picture in the object's x-y plane, seen the right way round along +z.
class SpriteRenderer : public Renderer {
public:
    Asset<Texture> sprite;
    Color color = Color::white;
    Vec2 size{1, 1};
    bool faceCamera = false;
    // Without a material: adds its light instead of covering what is behind.
    bool additive = false;

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<SpriteRenderer>& type);

private:
    Asset<Material> defaultMaterial(int index) const override;
    bool hasRestlessBounds() const override { return true; }
};

} // namespace engine
