/*
 * Keeps the state of buttons and shows it. Pointer and submit handlers update counters and a time
 * stamp, from which state() works out the answer on demand. ButtonLook asks for it in lateUpdate()
 * and fades its graphic's tint towards the matching color. Pointer clicks, submits and the click
 * message meet in click(), which checks that the button can be used. PointerEvents stands apart
 * and only passes events on to its lists.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetParts.h"

namespace engine {
namespace {

const Registered<Button, ButtonLook, PointerEvents> registered;

// Real seconds.
constexpr float submitFlash = 0.12f;
// After this time, about 37% of the difference in color is left.
constexpr float fadeTime = 0.05f;
constexpr float pressedShade = 0.7f;

} // namespace

void Button::describe(Type<Button>& type)
{
    type.field("interactable", &Button::interactable)
        .field("navigable", &Button::navigable)
        .field("disabledAlpha", &Button::disabledAlpha)
        .field("onClick", &Button::onClick)
        .message("select", &Button::select)
        .message("click", &Button::click)
        .message("setInteractable", &Button::setInteractable);
}

void Button::onCreate()
{
    Widget::of(object());
    if (get<Graphic>() && !object().getBelow<ButtonLook>(Search::all))
        object().add<ButtonLook>();
}

void Button::onDisable()
{
    // Forgets pointers that are still over or down, so that the button does not come back hovered
    // or pressed. If their exit or release arrives later, the handlers stop at zero.
    pointersOver = pointersDown = 0;
    looksPressedUntil = 0;
}

bool Button::isInteractable() const
{
    if (!interactable || !isActiveAndEnabled())
        return false;
    // Starts at the button's own object. One disabled canvas or one group that is not
    // interactable, at any height, is enough to refuse.
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        const WidgetParts parts(*above);
        if ((parts.canvas && !parts.canvas->isEnabled()) || (parts.group && !parts.group->interactable))
            return false;
    }
    return true;
}

Button::State Button::state() const
{
    const bool focused = Focus::selected() == object() && Input::lastDevice() != InputDevice::touch;
    // A pointer that is dragged off stops the pressed look, and brings it back on return while it
    // is still down.
    const bool pressed = (pointersDown > 0 && pointersOver > 0) || Time::realNow() < looksPressedUntil;
    // Most buttons are idle, and the whole answer takes a walk to the top.
    if (!interactable || ((focused || pressed || pointersOver > 0) && !isInteractable()))
        return State::disabled;
    // Pressed wins over focus, and focus over hover.
    return pressed ? State::pressed : focused ? State::focus : pointersOver > 0 ? State::hover : State::normal;
}

void Button::select()
{
    Focus::select(object());
}

void Button::click()
{
    if (!isInteractable())
        return;
    onClick();
    clicked();
}

void Button::onPointerDown(const PointerEvent&)
{
    // Counted even when the button cannot be used, so that the count follows the pointer if that
    // changes during the press.
    ++pointersDown;
    if (navigable && isInteractable())
        select();
}

void Button::onPointerUp(const PointerEvent&)
{
    pointersDown = std::max(pointersDown - 1, 0);
}

void Button::onPointerClick(const PointerEvent&)
{
    click();
}

void Button::onPointerEnter(const PointerEvent&)
{
    ++pointersOver;
}

void Button::onPointerExit(const PointerEvent&)
{
    pointersOver = std::max(pointersOver - 1, 0);
}

void Button::onSubmit()
{
    // A submit has no release to wait for, so a time ends its pressed look. If the button cannot
    // be used, state() still answers disabled and click() does nothing.
    looksPressedUntil = Time::realNow() + submitFlash;
    click();
}

void ButtonLook::describe(Type<ButtonLook>& type)
{
    type.field("normal", &ButtonLook::normal)
        .field("hover", &ButtonLook::hover)
        .field("focus", &ButtonLook::focus)
        .field("pressed", &ButtonLook::pressed)
        .field("disabled", &ButtonLook::disabled);
}

void ButtonLook::onEnable()
{
    // A full share jumps to the right color instead of fading in from an old one.
    approach(1);
}

void ButtonLook::onDisable()
{
    // No lateUpdate() will fade the tint back from here on.
    if (const Ref<Graphic> graphic = get<Graphic>())
        graphic->tint = normal;
}

void ButtonLook::lateUpdate()
{
    // The share depends on the frame's length, so the fade takes equally long at any frame rate:
    // one frame of 0.05 s covers 63%, and two of 0.025 s cover 39% of the rest each, again 63%.
    approach(1 - std::exp(-Time::realDelta() / fadeTime));
}

Color ButtonLook::colorFor(Button::State state) const
{
    switch (state) {
    case Button::State::hover:
        return hover;
    case Button::State::focus:
        return focus.value_or(hover);
    case Button::State::pressed:
        return pressed.value_or(hover.shaded(pressedShade));
    case Button::State::disabled:
        return disabled.value_or(normal);
    default:
        return normal;
    }
}

void ButtonLook::approach(float share)
{
    const Ref<Button> button = object().getAbove<Button>();
    // Only the tint changes; painting multiplies it with the graphic's own color, which stays as
    // it was set.
    if (const Ref<Graphic> graphic = get<Graphic>())
        graphic->tint = lerp(graphic->tint, button && button->isEnabled() ? colorFor(button->state()) : normal, share);
}

void PointerEvents::describe(Type<PointerEvents>& type)
{
    type.field("down", &PointerEvents::down)
        .field("up", &PointerEvents::up)
        .field("click", &PointerEvents::click)
        .field("enter", &PointerEvents::enter)
        .field("exit", &PointerEvents::exit)
        .field("selected", &PointerEvents::selected)
        .field("deselected", &PointerEvents::deselected);
}

void PointerEvents::onCreate()
{
    Widget::of(object());
}

void PointerEvents::onPointerDown(const PointerEvent&)
{
    // Set before the list runs: if that disables this component, release() already finds the press
    // and raises `up`.
    pressed = true;
    down();
}

void PointerEvents::release()
{
    // Clears the flag first, so a release followed by a disable raises `up` once.
    if (std::exchange(pressed, false))
        up();
}

} // namespace engine
