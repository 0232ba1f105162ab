/*
 * Flattens canvas trees into a list from back to front and answers pointer questions on it. The
 * constructor walks each root with gather(), which hands clip, alpha and flags down to the
 * children, then sorts the items. objectAt() casts the pointer's ray against them through hit(),
 * while pressPoint() and isUncovered() try a few sample points of one item. The order of the list
 * is what decides who covers whom.
 */
#include "engine/widgets/Page.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

std::array<Vec3, 4> cornersOf(Rect rect)
{
    return {toVec3(rect.min), Vec3{rect.min.x, rect.max.y}, toVec3(rect.max), Vec3{rect.max.x, rect.min.y}};
}

Rect intersection(Rect a, Rect b)
{
    // Rectangles that do not meet give one whose min exceeds its max, which contains no point.
    return {highest(toVec3(a.min), toVec3(b.min)).xy(), lowest(toVec3(a.max), toVec3(b.max)).xy()};
}

// How far along the pointer's ray the item lies, if the ray meets it.
std::optional<float> hit(const PageItem& item, Vec2 screenPoint)
{
    Ray ray{toVec3(screenPoint)};
    if (!item.isOnScreenCanvas()) {
        const Ref<Camera> camera = item.root->pointerCamera();
        if (!camera)
            return std::nullopt;
        ray = camera->rayThrough(screenPoint);
    }

    const Mat4& pose = item.object->matrix();
    const Vec3 normal = cross(pose.column(0), pose.column(1));
    const float approach = dot(normal, ray.direction.normalized());
    // Zero when the ray runs along the object's plane or the object is scaled to nothing. Either
    // would divide by zero below.
    if (approach == 0)
        return std::nullopt;
    const float length = dot(normal, pose.column(3) - ray.origin) / approach;
    const Vec3 away = ray.at(length) - pose.column(3);
    // Solves away = x * column 0 + y * column 1, which also holds for scaled or slanted axes. With
    // columns (2, 0, 0) and (0, 2, 0), away (6, 4, 0) gives 48 / 16 = 3 and 32 / 16 = 2.
    const Vec2 local = Vec2{dot(cross(away, pose.column(1)), normal), dot(cross(pose.column(0), away), normal)} /
                       normal.lengthSquared();
    const bool inside = Placement::frameOf(*item.parts.widget).contains(local) &&
                        (!item.clip || item.clip->contains(item.toPage.point(toVec3(local)).xy()));
    // On a world canvas a hit behind the ray's start does not count. On a screen canvas the sign
    // of the length has no meaning for the pointer.
    return inside && (item.isOnScreenCanvas() || length > 0) ? std::optional(length) : std::nullopt;
}

// Its middle, and a point near each side.
std::vector<Vec2> samplePoints(const PageItem& item, bool onScreenOnly)
{
    if (!item.parts.widget || item.isFadedOut())
        return {};
    std::optional<Rect> area = screenBounds(*item.object, Placement::frameOf(*item.parts.widget), item.root);
    // Cut to the screen before the points are spread, so that they fall on the part that can be
    // pressed.
    if (area && onScreenOnly)
        area = intersection(*area, {{}, Screen::size()});
    // Also turns away the inverted rectangle of an item that lies wholly off the screen.
    if (!area || !area->contains(area->center()))
        return {};
    std::vector<Vec2> points{{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}};
    for (Vec2& point : points)
        point = area->min + area->size() * point;
    return points;
}

bool takesPointer(const WidgetParts& parts)
{
    // A graphic that blocks the pointer takes it even where the handler is blanked.
    return parts.widget && ((parts.handlesPointer() && !parts.blanked) || (parts.image && parts.image->blocksPointer) ||
                            (parts.text && parts.text->blocksPointer));
}

} // namespace

// Passed by value down the tree, so what an object changes reaches its own children and not its
// siblings.
struct Page::Inherited {
    const Canvas* root;
    // None for a screen canvas, whose world is the screen.
    const Mat4* fromWorld;
    int order = 0;
    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
    std::optional<Rect> clip;
};

Page::Page(const std::vector<Canvas*>& roots, Search within) : search(within)
{
    for (Canvas* root : roots) {
        const Mat4 fromWorld = root->object().matrix().inverse();
        // The pointer to `fromWorld` is good only during this call. Items keep the finished toPage
        // matrix instead.
        gather(root->object(), {root, root->space == Canvas::Space::world ? &fromWorld : nullptr});
    }
    // False sorts before true, so world canvases lie behind all screen canvases, and `order`
    // decides within each kind. The sort must be stable to keep parents behind their children.
    const auto depth = [](const PageItem& item) { return std::pair(item.isOnScreenCanvas(), item.order); };
    if (!std::ranges::is_sorted(shown, {}, depth))
        std::ranges::stable_sort(shown, {}, depth);
}

void Page::gather(SceneObject& object, Inherited inherited)
{
    WidgetParts parts(object);
    if (parts.canvas && !parts.canvas->isEnabled())
        return;
    // An order of 0 means that a nested canvas keeps the one from above. Any other value replaces
    // it and is not added.
    if (parts.canvas && parts.canvas->order != 0)
        inherited.order = parts.canvas->order;
    if (parts.group) {
        // Alphas multiply, so 0.5 within 0.5 shows at 0.25. The two flags can only be switched off
        // on the way down, never on again.
        inherited.alpha *= clamp01(parts.group->alpha);
        inherited.blocksPointer &= parts.group->blocksPointer;
        inherited.interactable &= parts.group->interactable;
    }
    if (parts.button && !(parts.button->interactable && inherited.interactable))
        inherited.alpha *= parts.button->disabledAlpha;
    if (parts.model && (inherited.fromWorld || !parts.model->isEnabled()))
        parts.model = nullptr;

    const Mat4 toPage = inherited.fromWorld ? *inherited.fromWorld * object.matrix() : object.matrix();
    // Added before the children are visited, which puts an object behind what is below it in the
    // tree.
    if (parts.model || (parts.widget && (parts.image || parts.text || parts.handlesPointer())))
        shown.push_back({&object, parts, inherited.root, inherited.order, inherited.alpha,
                         inherited.blocksPointer && takesPointer(parts), toPage, inherited.clip});
    // Comes after the item was added, so a widget's own clip applies to its children only.
    if (parts.widget && parts.widget->clips) {
        const Rect own = boundsOf(Placement::frameOf(*parts.widget), toPage);
        inherited.clip = intersection(own, inherited.clip.value_or(own));
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (search == Search::all || object.child(i).isActiveSelf())
            gather(object.child(i), inherited);
}

SceneObject* Page::objectAt(Vec2 screenPoint) const
{
    const PageItem* nearest = nullptr;
    float nearestLength = infinity;
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        // Within one world canvas the first hit from the front wins, whatever its distance.
        // Distance only decides between different world canvases.
        if (!item->takesPointer || (nearest && nearest->root == item->root))
            continue;
        const std::optional<float> length = hit(*item, screenPoint);
        // Screen canvases are at the end of the list and so come first here. A hit on one beats
        // any world canvas.
        if (length && item->isOnScreenCanvas())
            return item->object;
        if (length && *length < nearestLength) {
            nearest = &*item;
            nearestLength = *length;
        }
    }
    return nearest ? nearest->object : nullptr;
}

std::optional<Vec2> Page::pressPoint(const PageItem& item) const
{
    for (const Vec2 point : samplePoints(item, true))
        if (pointerHandlerOf(objectAt(point)) == item.object)
            return point;
    return std::nullopt;
}

bool Page::isUncovered(const PageItem& item) const
{
    // The item itself may let the pointer through, as below a group that does not block it.
    const auto isCovered = [&](Vec2 point) {
        // A point of a world canvas may lie beyond the screen, where no panel would cover it.
        // Moving it one pixel inside lets a panel that fills the screen still count.
        const Vec2 onScreen{clamp(point.x, 1, Screen::size().x - 1), clamp(point.y, 1, Screen::size().y - 1)};
        // Everything after the item is in front of it. This takes the item's address, so it must
        // be an element of this page's items() and not a copy.
        return std::any_of(&item + 1, shown.data() + shown.size(), [&](const PageItem& other) {
            const bool overWorld = other.isOnScreenCanvas() && !item.isOnScreenCanvas();
            return other.takesPointer && (other.root == item.root || other.isOnScreenCanvas()) &&
                   !other.object->isWithin(*item.object) && hit(other, overWorld ? onScreen : point);
        });
    };
    return !item.parts.blanked && std::ranges::any_of(samplePoints(item, item.isOnScreenCanvas()), [&](Vec2 point) {
        // Sample points come from the upright bounds, so on a turned or clipped item some may miss
        // it. Those prove nothing and are passed over.
        return hit(item, point) && !isCovered(point);
    });
}

SceneObject* pointerHandlerOf(SceneObject* object)
{
    while (object && !WidgetParts(*object).handlesPointer())
        object = object->parent().get();
    return object;
}

std::optional<Rect> screenBounds(const SceneObject& object, Rect rect, const Canvas* root)
{
    if (!root || root->space == Canvas::Space::screen)
        return boundsOf(rect, object.matrix());
    const Ref<Camera> camera = root->pointerCamera();
    if (!camera)
        return std::nullopt;
    Bounds bounds;
    for (const Vec3 corner : cornersOf(rect))
        bounds.add(camera->worldToScreen(object.pointToWorld(corner)));
    // One corner that is not in front of the camera is enough for no result, as its projection
    // would spoil the bounds.
    return bounds.min.z > 0 ? std::optional(Rect{bounds.min.xy(), bounds.max.xy()}) : std::nullopt;
}

Rect boundsOf(Rect rect, const Mat4& pose)
{
    Bounds bounds;
    // All four corners are needed because the pose may turn the rectangle: a 2 by 2 square at 45
    // degrees has bounds about 2.83 wide.
    for (const Vec3 corner : cornersOf(rect))
        bounds.add(pose.point(corner));
    return {bounds.min.xy(), bounds.max.xy()};
}

bool overlap(Rect a, Rect b)
{
    // Strict, so rectangles that only touch do not overlap: 0 to 10 and 10 to 20 fail at 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace engine
