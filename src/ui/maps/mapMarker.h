#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game.h"

// A sprite that no camera draws. The maps paint it over their pictures instead, so it stays sharp, upright and of one
// size, in canvas units, at any zoom.
class mapMarker : public SpriteRenderer {
public:
    // Painted small in the middle of the sprite; may be none.
    Asset<Texture> emblem;
    // Waits at the edge of a map when its place lies beyond.
    bool pinned = false;
    // Higher ones are painted over lower ones.
    int rank = 0;

    // The enabled ones, in the order to paint them.
    static const std::vector<Ref<mapMarker>>& all();

    Bounds localBounds() const override { return Bounds::around({}, {}); }
    void draw(DrawList&, const Camera&) override {}

    static void describe(Type<mapMarker>& type);

private:
    void onEnable() override;
    void onDisable() override;
};
