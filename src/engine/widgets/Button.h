#pragma once

#include "engine/core/Event.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Type.h"

namespace engine {

// Answers a click, a tap, or the submit action while it has the focus, and shows its state.
// It takes the pointer in its widget's rectangle, unless the graphic on its own object is disabled.
class Button : public Component {
public:
    enum class State { normal, hover, focus, pressed, disabled };

    bool interactable = true;
    // Whether it can take the focus.
    bool navigable = true;
    // Fades everything on and below its object while it cannot be used.
    float disabledAlpha = 0.4f;
    EventList onClick;
    // Raised after onClick, for code.
    Event<> clicked;

    // Also considers canvases and groups above it.
    bool isInteractable() const;
    void select();
    // Does nothing unless it is interactable.
    void click();
    void setInteractable(bool on) { interactable = on; }
    State state() const;

    static void describe(Type<Button>& type);

private:
    void onCreate() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onSubmit() override;

    int pointersOver = 0;
    int pointersDown = 0;
    // In real time.
    float looksPressedUntil = 0;
};

// Tints the graphic of its object by the state of the button on or above it. A button without any gets one.
class ButtonLook : public Component {
public:
    Color normal = Color::white;
    Color hover = Color::white.shaded(1.25f);
    // These three fall back on hover, on a darker hover, and on normal.
    std::optional<Color> focus;
    std::optional<Color> pressed;
    std::optional<Color> disabled;

    static void describe(Type<ButtonLook>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    Color colorFor(Button::State state) const;
    void approach(float share);
};

// Lets content answer the pointer and the focus. It takes the pointer as a button does.
class PointerEvents : public Component {
public:
    EventList down;
    // Also when it is hidden under the pointer, so that whatever `down` began always ends.
    EventList up;
    EventList click;
    EventList enter;
    EventList exit;
    EventList selected;
    EventList deselected;

    static void describe(Type<PointerEvents>& type);

private:
    void onCreate() override;
    void onDisable() override { release(); }
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { release(); }
    void onPointerClick(const PointerEvent&) override { click(); }
    void onPointerEnter(const PointerEvent&) override { enter(); }
    void onPointerExit(const PointerEvent&) override { exit(); }
    void onSelect() override { selected(); }
    void onDeselect() override { deselected(); }
    void release();

    bool pressed = false;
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
