/*
 * Holds a camera above a followed object, switches that camera as the object comes and goes, and
 * sets the minimap mask by the screen's proportions. The mask is placed again in each update, so a
 * resized window needs no event.
 */
#include "ui/maps/mapManager.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "ui/layout/screenShape.h"

namespace {

const Registered<mapManager, mapMaskRatio> registered;

constexpr float cameraHeight = 30;
constexpr float sizePerScale = 3.3f;

struct MaskPlace {
    // The screen's height in thousandths of its width.
    int shape;
    Vec3 position;
};

// 768 / 1366 rounds to 562 and still matches the entry for 563.
constexpr int shapeTolerance = 2;
constexpr MaskPlace maskPlaces[] = {
    {563, {-2, 4.3f, 7.24f}}, {625, {-7.51f, 5.06f, 7.24f}}, {750, {-16.3f, 6.54f, 7.24f}}};
constexpr Vec3 tallMaskPosition{-13.81f, 2.04f, 7.24f};

std::optional<Vec3> maskPosition()
{
    const int shape = roundToInt(Screen::size().y / Screen::size().x * 1000);
    for (const MaskPlace& place : maskPlaces)
        if (std::abs(shape - place.shape) <= shapeTolerance)
            return place.position;
    // The listed shapes are tried first, so the tall position serves only shapes outside the
    // table; none leaves the authored place.
    return screenShape::isTall() ? std::optional(tallMaskPosition) : std::nullopt;
}

} // namespace

void mapManager::describe(Type<mapManager>& type)
{
    type.field("followTarget", &mapManager::followTarget)
        .field("doRotation", &mapManager::doRotation)
        .field("globalMap", &mapManager::globalMap)
        .message("setCameraState", &mapManager::setCameraState)
        .message("updateSize", &mapManager::updateSize);
}

void mapManager::lateUpdate()
{
    if (followTarget) {
        object().setPosition(followTarget->position() + Vec3::up * cameraHeight);
        if (doRotation)
            object().setEulerAngles({90, followTarget->eulerAngles().y, 0});
    }
    // As `active` starts true, a target absent from the outset switches the camera off on the
    // first pass. After that only a change touches it, so a state set by message lasts until then.
    if (const bool present = followTarget && followTarget->isActive(); present != active) {
        active = present;
        setCameraState(present);
    }
}

void mapManager::setCameraState(bool state)
{
    get<Camera>()->setEnabled(state);
}

void mapManager::updateSize(int scale)
{
    // This is half the view's height: a scale of 10 shows 66 units from top to bottom.
    get<Camera>()->orthographicSize = scale * sizePerScale;
}

void mapMaskRatio::update()
{
    object().setLocalPosition(maskPosition().value_or(authoredPosition));
}
