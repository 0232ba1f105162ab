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

private:
    static constexpr float tightFit = 0.01f;
    static constexpr float looseFit = 0.5f;

    static btDbvtVolume volumeOf(const Bounds& bounds)
    {
        return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
    }

    template <class Test, class Visit>
    static void descend(const btDbvtNode& node, const Test& test, const Visit& visit)
    {
        if (!test(Bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())}))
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
