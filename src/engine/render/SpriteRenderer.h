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

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<SpriteRenderer>& type);
};

} // namespace engine
