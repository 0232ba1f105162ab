/*
 * Basic shapes for spatial queries: a ray, a flat rectangle and a box that grows to enclose what
 * is added to it.
 */
#pragma once

#include "engine/core/Mat4.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward;

    // `length` is a distance, whatever the length of `direction`.
    Vec3 at(float length) const { return origin + direction.normalized() * length; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// An axis-aligned box; empty until something is added.
struct Bounds {
    // Inverted infinite bounds let add() work without a special case: the first point becomes both
    // min and max.
    Vec3 min{infinity, infinity, infinity};
    Vec3 max{-infinity, -infinity, -infinity};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    bool isEmpty() const { return min.x > max.x; }
    // The infinities of an empty box would add up to NaN here, so it reports zeros.
    Vec3 center() const { return isEmpty() ? Vec3{} : (min + max) / 2; }
    Vec3 size() const { return isEmpty() ? Vec3{} : max - min; }
    Vec3 closestPoint(Vec3 p) const { return lowest(highest(p, min), max); }
    bool contains(Vec3 p) const { return !isEmpty() && closestPoint(p) == p; }
    bool overlaps(const Bounds& other) const { return lowest(min, other.max) == min && highest(max, other.min) == max; }

    void add(Vec3 p) { *this = {lowest(min, p), highest(max, p)}; }
    void add(const Bounds& other) { *this = {lowest(min, other.min), highest(max, other.max)}; }

    Bounds transformed(const Mat4& matrix) const
    {
        if (isEmpty())
            return {};
        // The absolute values of a column tell how far that axis spreads along each world axis. A
        // quarter turn about z takes a size of 2, 4, 2 to 4, 2, 2. At other angles the result
        // encloses the turned box and can be larger than it, so repeated turns make it grow.
        const auto reach = [&](int axis) { return highest(matrix.column(axis), -matrix.column(axis)); };
        return around(matrix.point(center()), reach(0) * size().x + reach(1) * size().y + reach(2) * size().z);
    }
};

} // namespace engine
