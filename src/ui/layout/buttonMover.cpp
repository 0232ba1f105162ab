/*
 * Lets a touch control be dragged, keeps it whole on the screen and stores where it was left.
 * Places are handled as centres in screen pixels: moveTo clamps such a point, and centerAt turns
 * it into an anchored position for the control and its partner alike. Unless forced at start,
 * loading waits in update until the options exist, and only after it does the control react to a
 * change of screen size.
 */
#include "ui/layout/buttonMover.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "foundation/saves/saveManager.h"
#include "ui/layout/staticMatchUI.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<buttonMover> registered;

Vec2 readPoint(const std::string& prefix)
{
    return {saveManager::GetFloat(prefix + "X"), saveManager::GetFloat(prefix + "Y")};
}

void writePoint(const std::string& prefix, Vec2 point)
{
    saveManager::SetFloat(prefix + "X", point.x);
    saveManager::SetFloat(prefix + "Y", point.y);
}

// A 0 is what an absent key reads as, and a number that is none or endless is a damaged one.
bool isStored(Vec2 point)
{
    return point.x != 0 && point.y != 0 && std::isfinite(point.x) && std::isfinite(point.y);
}

// Reading the rectangle lays out a widget that is switched off, too.
Vec2 centerOf(const Widget& widget)
{
    return widget.screenRect().center();
}

void centerAt(Widget& widget, Vec2 screenPoint)
{
    // Anchored positions are in canvas units, so the distance in pixels is divided by the canvas's
    // scale: 60 pixels at a scale of 2 become 30 units.
    widget.setAnchoredPosition(widget.anchoredPosition() +
                               (screenPoint - centerOf(widget)) / widget.canvas()->scaleFactor());
}

} // namespace

void buttonMover::describe(Type<buttonMover>& type)
{
    type.field("targetPref", &buttonMover::targetPref)
        .field("targetMatch", &buttonMover::targetMatch)
        .field("matchId", &buttonMover::matchId)
        .field("offset", &buttonMover::offset)
        .field("readOnly", &buttonMover::readOnly)
        .field("forceLoad", &buttonMover::forceLoad)
        .field("rect", &buttonMover::rect)
        .message("buttonDown", &buttonMover::buttonDown)
        .message("buttonUp", &buttonMover::buttonUp)
        .message("resetToDefault", &buttonMover::resetToDefault);
}

void buttonMover::onCreate()
{
    if (!rect)
        rect = get<Widget>();
    // Must be taken before anything moves the widget, since defaultPosition measures from it.
    authoredOffset = rect->anchoredPosition();
}

void buttonMover::onStart()
{
    if (forceLoad) {
        Log::info("FORCE LOAD CALLED");
        load();
    }
    findPartner();
}

void buttonMover::update()
{
    // Tried again each frame while there is no partner, because staticMatchUI may be created after
    // this component.
    findPartner();
    if (doingMove)
        moveTo(Input::pointer() + offset);
    else if (loaded)
        keepOnScreen();
    else if (optionsManager::options())
        load();
    // Comes last, so that the control ends the frame on its partner. A drag is not undone by this,
    // since moveTo has already taken the partner along.
    if (targetMatch && !matchId.empty())
        centerAt(*rect, centerOf(*targetMatch));
}

void buttonMover::findPartner()
{
    if (!targetMatch && !matchId.empty() && staticMatchUI::ui)
        targetMatch = staticMatchUI::ui->getMatchingUI(matchId);
}

void buttonMover::keepOnScreen()
{
    // Stores the new size while comparing it with the old one, so the control is clamped once for
    // each change.
    if (std::exchange(screenSize, Screen::size()) != Screen::size())
        moveTo(centerOf(targetMatch ? *targetMatch : *rect));
}

void buttonMover::moveTo(Vec2 screenPoint)
{
    const Vec2 half = rect->screenRect().size() / 2;
    // A control 200 pixels wide on a screen of 1920 keeps its centre between 100 and 1820.
    const Vec2 onScreen{clamp(screenPoint.x, half.x, Screen::size().x - half.x),
                        clamp(screenPoint.y, half.y, Screen::size().y - half.y)};
    centerAt(*rect, onScreen);
    if (targetMatch)
        centerAt(*targetMatch, onScreen);
}

Vec2 buttonMover::defaultPosition() const
{
    // Goes from the present centre back by the distance moved since creation. With an authored x
    // of 100, a present one of 130 and a scale of 2, the default lies 60 pixels to the left.
    return centerOf(*rect) + (authoredOffset - rect->anchoredPosition()) * rect->canvas()->scaleFactor();
}

void buttonMover::buttonUp()
{
    doingMove = false;
    save();
}

void buttonMover::resetToDefault()
{
    moveTo(defaultPosition());
    save();
}

void buttonMover::load()
{
    const Vec2 chosen = readPoint(targetPref);
    const Vec2 defaultThen = readPoint(targetPref + "Orig");
    // The distance from the default is what carries over: a stored x of 500 with a default of 400
    // then and 600 now gives 700. Without a usable old default the stored point is taken as it is,
    // and without a usable point the present place becomes the first one saved, unless readOnly
    // forbids it.
    if (isStored(chosen))
        moveTo(isStored(defaultThen) ? defaultPosition() + (chosen - defaultThen) : chosen);
    else if (!readOnly)
        save();
    loaded = true;
}

void buttonMover::save()
{
    writePoint(targetPref, centerOf(*rect));
    writePoint(targetPref + "Orig", defaultPosition());
}
