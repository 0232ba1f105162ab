#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/Convex.h"
#include "engine/scene/Layer.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {

struct Proxy;

// Finds proxies by their bounds. The leaves of those that move are kept loose, so that most moves cost nothing.
class BoundsTree {
public:
    // `layer` is the proxy's, which `layers` tells of until it is relabelled or removed.
    btDbvtNode* insert(Proxy& proxy, const Bounds& bounds, int layer)
    {
        ++newcomers;
        count(layer, 1);
        return tree.insert(volumeOf(grown(bounds, tightFit)), &proxy);
    }

    void relabel(int from, int to)
    {
        if (from != to) {
            count(from, -1);
            count(to, 1);
        }
    }

    // The layers that its leaves are on.
    LayerMask layers() const { return {present}; }

    void move(btDbvtNode* leaf, const Bounds& bounds)
    {
        btDbvtVolume loose = volumeOf(grown(bounds, looseFit));
        if (!leaf->volume.Contain(volumeOf(bounds)) || loose.Lengths().length2() * 4 < leaf->volume.Lengths().length2())
            tree.update(leaf, loose);
    }

    void remove(btDbvtNode* leaf, int layer)
    {
        count(layer, -1);
        tree.remove(leaf);
    }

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
        const Probe probe(ray);
        if (tree.m_root && probe.enter(tree.m_root->volume, length) >= 0)
            descendAlong(*tree.m_root, probe, length, visit);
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

    // A ray made ready to be tried against many boxes. Every box is grown beyond what it holds, so that the rounding
    // of the quicker sum can only matter to a ray that misses the shape within.
    class Probe {
    public:
        explicit Probe(const Ray& ray)
        {
            const float pace[] = {ray.direction.x, ray.direction.y, ray.direction.z};
            const float start[] = {ray.origin.x, ray.origin.y, ray.origin.z};
            for (int axis = 0; axis < 3; ++axis) {
                origin[axis] = start[axis];
                along[axis] = pace[axis] != 0;
                inverse[axis] = along[axis] ? 1 / pace[axis] : 0;
            }
        }

        // Where the ray comes into the box, or -1 if it does not within `length`.
        float enter(const btDbvtVolume& box, float length) const
        {
            float in = 0;
            float out = length;
            for (int axis = 0; axis < 3; ++axis) {
                const float low = box.Mins()[axis] - origin[axis];
                const float high = box.Maxs()[axis] - origin[axis];
                if (!along[axis]) {
                    if (low > 0 || high < 0)
                        return -1;
                    continue;
                }
                const float first = low * inverse[axis];
                const float second = high * inverse[axis];
                in = std::max(in, std::min(first, second));
                out = std::min(out, std::max(first, second));
            }
            return in <= out ? in : -1;
        }

    private:
        float origin[3];
        float inverse[3];
        bool along[3];
    };

    // The node itself has been found on the ray. Branches wait on a stack of their own, in the order in which they
    // would be come back to.
    template <class Visit>
    static void descendAlong(const btDbvtNode& top, const Probe& probe, const float& length, const Visit& visit)
    {
        struct Waiting {
            const btDbvtNode* node;
            float entry;
        };
        constexpr int deepest = 128;
        Waiting waiting[deepest];
        int count = 0;
        const btDbvtNode* node = &top;
        while (true) {
            if (node->isleaf()) {
                visit(*static_cast<Proxy*>(node->data));
            } else {
                const btDbvtNode* near = node->childs[0];
                const btDbvtNode* far = node->childs[1];
                float nearEntry = probe.enter(near->volume, length);
                float farEntry = probe.enter(far->volume, length);
                if (farEntry >= 0 && (nearEntry < 0 || farEntry < nearEntry)) {
                    std::swap(near, far);
                    std::swap(nearEntry, farEntry);
                }
                if (farEntry >= 0) {
                    // Past the stack's depth, a branch is searched at once: the order only spares work, and does
                    // not change what is found.
                    if (count == deepest)
                        descendAlong(*far, probe, length, visit);
                    else
                        waiting[count++] = {far, farEntry};
                }
                if (nearEntry >= 0) {
                    node = near;
                    continue;
                }
            }
            // Had it been tried against the shortened length, only its entry could have fallen beyond.
            while (count > 0 && waiting[count - 1].entry > length)
                --count;
            if (count == 0)
                return;
            node = waiting[--count].node;
        }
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

    void count(int layer, int change)
    {
        int& leaves = perLayer[static_cast<std::size_t>(layer)];
        leaves += change;
        present = leaves > 0 ? present | LayerMask::only(layer).bits : present & ~LayerMask::only(layer).bits;
    }

    btDbvt tree;
    int newcomers = 0;
    std::array<int, Layer::count> perLayer{};
    std::uint32_t present = 0;
};

} // namespace engine
