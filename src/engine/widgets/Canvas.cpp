/*
 * Finds the topmost canvases and works out the scale and pointer camera of a canvas. Space and
 * scale come from the root, so a nested canvas's own settings for them have no effect.
 */
#include "engine/widgets/Canvas.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

const Registered<Canvas> registered;

// Not owned: onCreate() adds and the destructor removes. The order of creation gives roots() its
// order.
std::vector<Canvas*> createdCanvases;

} // namespace

void Canvas::describe(Type<Canvas>& type)
{
    type.field("space", &Canvas::space)
        .field("order", &Canvas::order)
        .field("referenceSize", &Canvas::referenceSize)
        .field("match", &Canvas::match)
        .field("camera", &Canvas::camera);
}

void Canvas::onCreate()
{
    createdCanvases.push_back(this);
    Widget::of(object());
}

Canvas::~Canvas()
{
    std::erase(createdCanvases, this);
}

std::vector<Canvas*> Canvas::roots()
{
    std::vector<Canvas*> found;
    for (Canvas* canvas : createdCanvases)
        if (canvas->object().isActive() && &canvas->root() == canvas)
            found.push_back(canvas);
    return found;
}

const Canvas& Canvas::root() const
{
    // The search starts at the parent, as getAbove() would find this canvas on its own object and
    // never get further.
    const Ref<Canvas> above = object().parent() ? object().parent()->getAbove<Canvas>() : nullptr;
    return above ? above->root() : *this;
}

float Canvas::scaleFactor() const
{
    const Canvas& top = root();
    if (top.space == Space::world)
        return 1;
    const float byWidth = std::max(Screen::width(), 1) / std::max(top.referenceSize.x, 1.f);
    const float byHeight = std::max(Screen::height(), 1) / std::max(top.referenceSize.y, 1.f);
    // On a 1920 by 720 screen with the default reference, the factors are 1.5 and 1. Without a
    // match the result is 1; a match of 0.5 gives about 1.22, their geometric mean.
    return top.match ? byWidth * std::pow(byHeight / byWidth, clamp01(*top.match)) : std::min(byWidth, byHeight);
}

Ref<Camera> Canvas::pointerCamera() const
{
    // A chosen camera that is disabled gives none, not the main one.
    const Ref<Camera> through = camera ? camera : Camera::main();
    return through && through->isActiveAndEnabled() ? through : nullptr;
}

} // namespace engine
