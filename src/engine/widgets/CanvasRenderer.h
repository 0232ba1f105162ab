#pragma once

#include "engine/render/Renderer.h"
#include "engine/widgets/Batches.h"

namespace engine {

// Shows a world canvas to the cameras. The toolkit puts one on the object of each.
class CanvasRenderer : public Renderer {
public:
    CanvasRenderer() { castShadows = false; }

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<CanvasRenderer>& type) { type.base<Renderer>(); }

private:
    bool hasRestlessBounds() const override { return true; }
    // The pixels that one unit of the canvas takes in that camera's picture.
    float densityIn(const Camera& camera) const;

    Batches batches{false};
};

} // namespace engine
