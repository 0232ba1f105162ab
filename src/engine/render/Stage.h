#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>

namespace engine {

class Renderer;

// All enabled renderers with their bounds in the world, packed so that thousands are quick to cull.
// Bounds are worked out again only for those that moved.
class Stage {
public:
    struct Entry {
        Bounds bounds;
        Renderer* renderer = nullptr;
        // Its object's, as of its bounds: a change of layer counts as a move.
        int layer = 0;
        // Counts up as renderers are enabled, to break ties in the drawing order.
        unsigned serial = 0;
        // The look from which on it counts as still, unless it moves again.
        std::uint64_t stillFrom = 0;
        bool moved = true;
        bool seen = false;
        // Whether `seen` still holds for these bounds, as long as the views stay as they were.
        bool judged = false;
        // Of the still: the patch of ground it is culled with, and its place among the patch's members. -1: none.
        int group = -1;
        int place = -1;

        bool isStill() const { return stillFrom <= looks; }
        // How many more looks it must rest to count as still.
        std::uint64_t unrest() const { return isStill() ? 0 : stillFrom - looks; }
    };

    // How many times visibility has been looked at.
    static inline std::uint64_t looks = 0;

    static void add(Renderer& renderer);
    static void remove(Renderer& renderer);
    static void markMoved(const Renderer& renderer);
    static bool isSeen(const Renderer& renderer);

    // With their bounds up to date.
    static std::span<const Entry> entries();
    // Finds who is in any camera's view, and tells the objects of those that came or went.
    static void updateVisibility();
};

} // namespace engine
