#pragma once

#include "engine/core/Event.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Type.h"

namespace engine {

// Answers a click, a tap, or the submit action while it has the focus, and shows its state.
class Button : public Component {
public:
    bool interactable = true;
    // Whether it can take the focus.
    bool navigable = true;
    EventList onClick;
    // Raised after onClick, for code.
    Event<> clicked;

    // Also considers canvases and groups above it.
    bool isInteractable() const;
    void select();
    void click();

    static void describe(Type<Button>& type);
};

// Lets content answer the pointer and the focus.
class PointerEvents : public Component {
public:
    EventList down;
    EventList up;
    EventList click;
    EventList enter;
    EventList exit;
    EventList selected;
    EventList deselected;

    static void describe(Type<PointerEvents>& type);
};

// The one selection of the interface.
namespace Focus {

Ref<SceneObject> selected();
// None clears it.
void select(Ref<SceneObject> object);
// True inside onSelect and onDeselect.
bool isChanging();

} // namespace Focus

namespace Pointer {

// Whether a graphic that takes the pointer lies at that screen point.
bool isOverWidget(Vec2 screenPoint);
// Whether the mouse press or touch that is down, or ended this frame, began on a widget. Such a press is not for the
// world.
bool isOnWidget();

} // namespace Pointer
} // namespace engine
