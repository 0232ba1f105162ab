/*
 * Small motions for widgets: a colour cycle, a spin, a pin that holds place and size, and a
 * one-time stretch of position. The first two run on game time, and the pin works in the late
 * update, to override what moved the widget earlier in the frame.
 */
#include "ui/motion/uiMotions.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Text.h"
#include "ui/layout/screenShape.h"

static const Registered<textAnimateColor, uiSpin, uiMaintain, uiMover> registered;

void textAnimateColor::describe(Type<textAnimateColor>& type)
{
    type.field("colors", &textAnimateColor::colors).field("speed", &textAnimateColor::speed);
}

void textAnimateColor::onStart()
{
    txt = get<Text>();
    // `step` is still 0, so the first leg blends the first colour into itself and simply holds it
    // for 1 / speed seconds.
    if (txt && !colors.empty())
        txt->color = oldColor = colors.front();
}

void textAnimateColor::update()
{
    if (!txt || colors.empty())
        return;
    goTime += Time::delta() * speed;
    txt->color = lerp(oldColor, colors.at(step), goTime);
    if (goTime >= 1) {
        // The next leg starts from the colour on show, so there is no jump. Dropping the excess
        // time makes a leg last slightly over 1 / speed seconds.
        oldColor = txt->color;
        step = (step + 1) % countOf(colors);
        goTime = 0;
    }
}

void uiSpin::describe(Type<uiSpin>& type)
{
    type.field("speed", &uiSpin::speed);
}

void uiSpin::update()
{
    // Wrapping keeps the angle small, so that a long spin does not lose float precision.
    pos = repeat(pos + Time::delta() * speed, 360);
    object().setLocalEulerAngles({0, 0, pos});
}

void uiMaintain::onStart()
{
    rect = get<Widget>();
    if (!rect)
        return;
    origPos = object().position();
    origScale = rect->size();
    screenSize = Screen::size();
}

void uiMaintain::lateUpdate()
{
    if (!rect)
        return;
    // A window of another size lays the screen out anew, and the place is taken from there, one frame on.
    if (retake) {
        origPos = object().position();
        retake = false;
    }
    if (Screen::size() != screenSize) {
        screenSize = Screen::size();
        // Pinning now would write the old place back, and the next frame would take that for the
        // new one.
        retake = true;
        return;
    }
    object().setPosition(origPos);
    // The size, unlike the place, is never taken again.
    rect->setSize(origScale);
}

void uiMover::describe(Type<uiMover>& type)
{
    // A canvas keeps a layout written for 16:9 at any shape by its anchors, so nothing needs moving.
    type.unplaced(Unplaced::unused);
    type.field("useHorizontal", &uiMover::useHorizontal)
        .field("useVertical", &uiMover::useVertical)
        .field("useLocal", &uiMover::useLocal)
        .field("inverseRatio", &uiMover::inverseRatio);
}

void uiMover::onStart()
{
    if (!get<Widget>())
        return;
    const float factor = inverseRatio ? 1 / screenShape::relativeWidth() : screenShape::relativeWidth();
    // An axis not chosen is multiplied by 1; a factor of 0.75 brings x from 200 to 150.
    const Vec3 stretch{useHorizontal ? factor : 1, useVertical ? factor : 1, 1};
    if (useLocal)
        object().setLocalPosition(object().localPosition() * stretch);
    else
        object().setPosition(object().position() * stretch);
}
