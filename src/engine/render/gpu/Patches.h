#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Occlusion;
struct Vertex;
struct View;

// Leaves what it makes uninitialised when nothing is given, so that a list that is filled anew in every frame is not
// cleared first.
template <class T>
struct Uninitialised : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Uninitialised<U>;
    };

    Uninitialised() = default;
    template <class U>
    explicit Uninitialised(const Uninitialised<U>&) noexcept
    {}

    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        if constexpr (sizeof...(Arguments) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

using IndexList = std::vector<std::uint32_t, Uninitialised<std::uint32_t>>;

// A large surface cut into compact patches, so that only the triangles that can show are sent to be drawn.
// A software rasteriser pays for each one it is given, even those that face away or lie outside the picture.
class Patches {
public:
    enum class Sides { front, back, both };

    // Smaller surfaces are cheaper to draw whole.
    static constexpr int worthwhileTriangles = 192;
    // From this size on, each copy of a surface is cut up by itself rather than drawn together with the others.
    static constexpr int unsharedTriangles = 600;

    Patches(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    // Those of one patch, which end at `end` in the indices.
    struct Piece {
        Bounds bounds;
        std::size_t end;
        // Whether the patch may cross the picture's edge. Those that do come first.
        bool atEdge;
    };

    // Fills `indices` with the triangles in view that turn those sides to it and that no occluder hides, roughly
    // near to far, and `pieces` with the world's box around each patch that they come from.
    void select(const Mat4& pose, const View& view, const Occlusion* occlusion, Sides sides, IndexList& indices,
                std::vector<Piece>& pieces) const;

private:
    struct Triangle {
        std::uint32_t corners[3];
        Vec3 normal;
        float offset;
        Vec3 center;
    };

    struct Patch {
        Bounds bounds;
        std::span<const Triangle> triangles;
    };

    // The corners of a patch's triangles that turn the chosen sides to one eye, for the last few eyes: one that
    // stands still, or a map's that always looks the same way, has each triangle asked only once.
    struct Facing {
        Vec3 eye;
        float nearness = 0;
        std::uint64_t lastUse = 0;
        // For each patch: where its corners start in `corners`, and how many there are, or `unknown`.
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> counts;
        IndexList corners;
    };

    void divide(std::span<Triangle> part, std::span<const Vertex> vertices);
    Facing& facingFor(Vec3 eye, float nearness) const;
    std::span<const std::uint32_t> facingCorners(Facing& facing, const Patch& patch) const;

    std::vector<Triangle> triangles;
    std::vector<Patch> patches;
    std::vector<Vec3> positions;
    // Each patch's box in the world, for the pose that it was last worked out for.
    mutable Mat4 placedPose;
    mutable std::vector<Bounds> placed;
    mutable std::array<Facing, 4> facings;
    mutable std::uint64_t uses = 0;
};

} // namespace engine
