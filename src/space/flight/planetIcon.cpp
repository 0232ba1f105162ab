/*
 * Copies a name and a marker onto the canvas, and after each frame's movement projects this
 * object's position to the screen to place them.
 */
#include "space/flight/planetIcon.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Text.h"

namespace {

const Registered<planetIcon> registered;

// In world units, added before the projection, so the name draws closer to the marker as the
// planet recedes.
constexpr Vec3 labelOffset{0, 1.5f, 0};

} // namespace

void planetIcon::describe(Type<planetIcon>& type)
{
    type.field("targetRenderer", &planetIcon::targetRenderer)
        .field("label", &planetIcon::label)
        .field("icon", &planetIcon::icon)
        .field("targetCanvas", &planetIcon::targetCanvas)
        .field("cam", &planetIcon::cam);
}

void planetIcon::setTarget(const std::string& nme)
{
    // Without this a second call would leave the first pair of widgets on the canvas.
    clearTarget();
    nameText = instantiateUnder(*label, *targetCanvas);
    nameText->setName("planetName");
    nameText->get<Text>()->text = nme;
    iconImage = instantiateUnder(*icon, *targetCanvas);
    iconImage->setName("planetIcon");
}

void planetIcon::clearTarget()
{
    for (const Ref<SceneObject>& widget : {nameText, iconImage})
        if (widget)
            widget->destroy();
}

void planetIcon::lateUpdate()
{
    if (!nameText)
        return;
    pin(*iconImage, object().position());
    pin(*nameText, object().position() + labelOffset);
}

void planetIcon::pin(SceneObject& widget, Vec3 point) const
{
    const Vec3 onScreen = cam->worldToScreen(point);
    // A point behind the camera also projects to screen coordinates, so its depth must be checked
    // too.
    widget.setActive(targetRenderer->isVisible() && onScreen.z > 0);
    widget.setPosition(onScreen.withZ(0));
}
