/*
 * Frames a model for the catalogue's camera from a raised diagonal and moves it to the layer named
 * for it. scanCamera::reveal calls both steps on a model that is already on its stage, and the
 * framing needs a registered scanCamera.
 */
#include "economy/catalog/scanModelSetup.h"

#include "economy/catalog/scanCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

const Registered<scanModelSetup> registered;

constexpr float cameraDistance = 10;
// Of the way to the farthest corner of the bounds, which a model seldom fills.
constexpr float shareOfReach = 0.8f;

void moveToLayer(SceneObject& object, int layer)
{
    // Skipping an icon does not skip its children, which are still visited below.
    if (!contains(object.name(), "mapIcon"))
        object.setLayer(layer);
    for (const Ref<SceneObject>& child : object.children())
        moveToLayer(*child, layer);
}

Bounds meshBounds(const SceneObject& model)
{
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : model.getAllBelow<MeshRenderer>())
        bounds.add(renderer->localBounds().transformed(renderer->object().matrix()));
    return bounds;
}

} // namespace

void scanModelSetup::describe(Type<scanModelSetup>& type)
{
    type.field("orthograpicSize", &scanModelSetup::orthograpicSize)
        .field("yOffset", &scanModelSetup::yOffset)
        .field("invertDirection", &scanModelSetup::invertDirection)
        .field("specialLayer", &scanModelSetup::specialLayer);
}

void scanModelSetup::moveCameraForPose() const
{
    const SceneObject& model = object();
    Vec3 middle = model.position();
    float size = orthograpicSize;
    if (const Bounds bounds = meshBounds(model); size == 0 && !bounds.isEmpty()) {
        // Only the height comes from the meshes; sideways the view stays centred on the model's
        // own position, about which it turns.
        middle.y = bounds.center().y;
        // A reach of 3, 4 and 0 along the axes has length 5 and gives a size of 4.
        size = highest(bounds.max - middle, middle - bounds.min).length() * shareOfReach;
    }

    const Vec3 sideways = (model.forward() - model.right()) * (invertDirection ? -1.f : 1.f);
    SceneObject& eye = scanCamera::camera->object();
    eye.setPosition(middle + (sideways + model.up()).normalized() * cameraDistance);
    eye.lookAt(middle);
    // Follows lookAt so that the offset shifts the view; before it, the camera would just tilt
    // back towards the middle.
    eye.translate(Vec3::up * yOffset);
    scanCamera::camera->cam->orthographicSize = size;
}

void scanModelSetup::setToSpecialLayer()
{
    // Only the root's layer is remembered, and setToOriginalLayer gives that one to the children
    // too.
    origLayer = object().layer();
    moveToLayer(object(), Layer::named(specialLayer));
}

void scanModelSetup::setToOriginalLayer()
{
    moveToLayer(object(), origLayer);
}
