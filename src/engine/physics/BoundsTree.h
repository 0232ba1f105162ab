#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/Convex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {

struct Proxy;

// Finds proxies by their bounds. The leaves of those that move are kept loose, so that most moves cost nothing.
class BoundsTree {
public:
    btDbvtNode* insert(Proxy& proxy, const Bounds& bounds)
    {
        ++newcomers;
        return tree.insert(volumeOf(grown(bounds, tightFit)), &proxy);
    }

    void move(btDbvtNode* leaf, const Bounds& bounds)
    {
        btDbvtVolume loose = volumeOf(grown(bounds, looseFit));
        if (!leaf->volume.Contain(volumeOf(bounds)) || loose.Lengths().length2() * 4 < leaf->volume.Lengths().length2())
            tree.update(leaf, loose);
    }

    void remove(btDbvtNode* leaf) { tree.remove(leaf); }

    // Leaves that arrive in rows, as those of a scene do, make a lopsided tree.
    void balance()
    {
        if (newcomers > 32 + tree.m_leaves / 4) {
            tree.optimizeTopDown(4);
            newcomers = 0;
        }
    }

    // Visits the proxies of all leaves whose bounds, like those of the branches above them, pass the test.
    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit) const
    {
        if (tree.m_root)
            descend(*tree.m_root, test, visit);
    }

    // Visits the proxies of all leaves that the ray crosses within `length`, the nearer branch of each pair first,
    // so that a visit which shortens `length` spares what lies behind.
    template <class Visit>
    void searchAlong(const Ray& ray, const float& length, const Visit& visit) const
    {
        if (tree.m_root && clipRay(ray, length, boundsOf(*tree.m_root)))
            descendAlong(*tree.m_root, ray, length, visit);
    }

private:
    static constexpr float tightFit = 0.01f;
    static constexpr float looseFit = 0.5f;

    static btDbvtVolume volumeOf(const Bounds& bounds)
    {
        return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
    }

    static Bounds boundsOf(const btDbvtNode& node)
    {
        return {fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())};
    }

    // The node itself has been found on the ray.
    template <class Visit>
    static void descendAlong(const btDbvtNode& node, const Ray& ray, const float& length, const Visit& visit)
    {
        if (node.isleaf())
            return visit(*static_cast<Proxy*>(node.data));
        const btDbvtNode* near = node.childs[0];
        const btDbvtNode* far = node.childs[1];
        std::optional<RaySpan> nearSpan = clipRay(ray, length, boundsOf(*near));
        std::optional<RaySpan> farSpan = clipRay(ray, length, boundsOf(*far));
        if (farSpan && (!nearSpan || farSpan->enter < nearSpan->enter)) {
            std::swap(near, far);
            std::swap(nearSpan, farSpan);
        }
        if (nearSpan)
            descendAlong(*near, ray, length, visit);
        // Had it been clipped to the shortened length, only its entry could have fallen beyond.
        if (farSpan && farSpan->enter <= length)
            descendAlong(*far, ray, length, visit);
    }

    template <class Test, class Visit>
    static void descend(const btDbvtNode& node, const Test& test, const Visit& visit)
    {
        if (!test(boundsOf(node)))
            return;
        if (node.isleaf())
            return visit(*static_cast<Proxy*>(node.data));
        descend(*node.childs[0], test, visit);
        descend(*node.childs[1], test, visit);
    }

    btDbvt tree;
    int newcomers = 0;
};

} // namespace engine
