/*
 * Fills a fixed set of rows with the weapons the save says are owned, and hands the chosen one to
 * playerWeapons by its pref. openPopup claims the pointer, builds the rows and sets isActive;
 * update then slides the list and reads input only while it is open. curSelected is the cursor and
 * curActive the weapon in use, and they part as soon as the cursor moves. Closing by input waits a
 * frame before close gives the pointer back.
 */
#include "player/weapons/weaponsPopup.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "ui/input/mouseManager.h"
#include "ui/layout/screenShape.h"

namespace {

const Registered<weaponsPopup> registered;

constexpr Vec3 hiddenPos{-300, 0, 0};
// Clear of the notch of a tall phone.
constexpr Vec3 notchedPos{40, 0, 0};
constexpr float openEase = 16;
constexpr float closeEase = 4;
// A click right of this share of the screen closes the list, once it has been open for a moment.
constexpr float panelShare = 0.125f;
// Lets the release of the click that opened the list pass without closing it.
constexpr float clickGrace = 0.25f;
// The gap between push and rest stops a trembling stick from stepping twice: after a push past
// 0.25 it must fall below 0.1 before the next step counts.
constexpr float stickPush = 0.25f;
constexpr float stickRest = 0.1f;

// An icon keeps its own colours and takes only the alpha, so painting with clear hides the whole
// row.
void paint(const weaponsPopup::slot& row, Color front, Color back)
{
    row.name->color = front;
    row.bg->color = back;
    if (row.icon)
        row.icon->setAlpha(front.a);
    for (const Ref<Image>& line : row.lines)
        line->color = front;
}

} // namespace

void weaponsPopup::weapon::describe(Type<weapon>& type)
{
    type.field("name", &weapon::name).field("pref", &weapon::pref).field("icon", &weapon::icon);
}

void weaponsPopup::slot::describe(Type<slot>& type)
{
    type.field("name", &slot::name).field("lines", &slot::lines).field("bg", &slot::bg).field("icon", &slot::icon);
}

void weaponsPopup::describe(Type<weaponsPopup>& type)
{
    type.field("parent", &weaponsPopup::parent)
        .field("weapons", &weaponsPopup::weapons)
        .field("slots", &weaponsPopup::slots)
        .field("selectColor", &weaponsPopup::selectColor)
        .field("bgSelectColor", &weaponsPopup::bgSelectColor)
        .field("idleColor", &weaponsPopup::idleColor)
        .field("bgIdleColor", &weaponsPopup::bgIdleColor)
        .field("activeColor", &weaponsPopup::activeColor)
        .field("bgActiveColor", &weaponsPopup::bgActiveColor)
        .state("isActive", &weaponsPopup::isActive)
        .state("curSelected", &weaponsPopup::curSelected)
        .message("openPopup", &weaponsPopup::openPopup)
        .message("closePopup", &weaponsPopup::closePopup)
        .message("selectedWeapon", &weaponsPopup::selectedWeapon);
}

void weaponsPopup::onStart()
{
    parent->setActive(isActive);
    popup = this;
}

void weaponsPopup::onDisable()
{
    // Closes at once, not through delayClose, so that the pointer is given back before the object
    // stops running.
    if (parent)
        close();
}

void weaponsPopup::update()
{
    const Vec3 activePos = screenShape::isTall() ? notchedPos : Vec3::zero;
    // A share of the remaining way per frame: at 60 frames a second about 0.27 when opening and
    // 0.07 when closing.
    const float ease = Time::realDelta() * (isActive ? openEase : closeEase);
    object().setLocalPosition(lerp(object().localPosition(), isActive ? activePos : hiddenPos, ease));
    if (isActive)
        readInput();
}

void weaponsPopup::readInput()
{
    closeCounter += Time::realDelta();
    const bool clickedOutside = closeCounter > clickGrace && Input::released(MouseButton::left) &&
                                Input::pointer().x > panelShare * Screen::size().x;
    // Closing is handled first and returns, so the same frame cannot also move the cursor or
    // choose a weapon.
    if (Input::pressed("Pause") || clickedOutside) {
        closePopup();
        return;
    }

    const float stick = Input::axis("MoveVertical");
    if (!moved && (stick > stickPush || Input::pressed("DpadUp"))) {
        moved = true;
        selectUp();
    } else if (!moved && (stick < -stickPush || Input::pressed("DpadDown"))) {
        moved = true;
        selectDown();
    }
    if (std::abs(stick) < stickRest)
        moved = false;
    if (Input::pressed("Jump"))
        selectedWeapon(curSelected);
}

void weaponsPopup::openPopup()
{
    const bool inPod = podManager::pod() && podManager::pod()->playerHere;
    if (isActive || inPod || !playerControls::canMove || playerControls::player->get<playerControls>()->inVehicle)
        return;
    mouseManager::setNeedsPointer(*this, true);
    // A list opened in frame 100 ignores closePopup in frame 100 and obeys it from 101 on.
    openedInFrame = Time::frame();
    closeCounter = 0;
    buildList();
    isActive = true;
    parent->setActive(true);
    Log::info("Time off");
}

void weaponsPopup::closePopup()
{
    // The same button opens and closes.
    if (Time::frame() != openedInFrame)
        start(delayClose());
}

// The press that closed the list must not reach the game.
Routine weaponsPopup::delayClose()
{
    co_await nextFrame();
    close();
}

void weaponsPopup::close()
{
    // Several closes can be under way, since isActive stays true until the delay has passed. Only
    // the first one does the work.
    if (!std::exchange(isActive, false))
        return;
    mouseManager::setNeedsPointer(*this, false);
    parent->setActive(false);
    Log::info("Time on");
}

void weaponsPopup::buildList()
{
    // Rows that are not filled again below stay inactive and are painted clear.
    for (slot& row : slots) {
        row.name->text.clear();
        row.active = false;
    }

    const std::string& currentPref = playerWeapons::manager()->getCurrentWeaponPref();
    int filled = 0;
    for (const weapon& entry : weapons) {
        // An entry without a pref needs no save value and is offered every time. Once the rows are
        // full, further owned entries are left out.
        if (filled == countOf(slots) || (!entry.pref.empty() && saveManager::GetInt(entry.pref) <= 0))
            continue;
        // filled is still the index of the row this entry is about to take. If nothing matches,
        // the earlier selection stands.
        if (entry.pref == currentPref)
            curSelected = curActive = filled;
        slot& row = slots[filled++];
        row.curPref = entry.pref;
        row.name->text = entry.name;
        row.active = true;
        if (row.icon)
            row.icon->sprite = entry.icon;
    }
    paintRows();
}

void weaponsPopup::applySelect(int s)
{
    // The cursor stops at both ends instead of wrapping round.
    if (!isFilled(s))
        return;
    curSelected = s;
    // Repainting every row first removes the highlight from the one the cursor has left.
    paintRows();
    paint(slots[s], selectColor, bgSelectColor);
}

void weaponsPopup::setAsActive(int num)
{
    curSelected = curActive = num;
    paintRows();
}

void weaponsPopup::paintRows()
{
    for (int i = 0; i < countOf(slots); ++i) {
        if (!slots[i].active)
            paint(slots[i], Color::clear, Color::clear);
        else if (i == curActive)
            paint(slots[i], activeColor, bgActiveColor);
        else
            paint(slots[i], idleColor, bgIdleColor);
    }
}

void weaponsPopup::selectedWeapon(int num)
{
    if (!isActive)
        return;
    if (!playerControls::inTunnel && isFilled(num)) {
        // Without this, setPopupWeapon would refuse the choice and log an error.
        playerWeapons::manager()->canEquip = true;
        playerWeapons::manager()->setPopupWeapon(slots[num].curPref);
        setAsActive(num);
    }
    // An empty row, or a choice made in a tunnel, closes the list too, without changing the
    // weapon.
    closePopup();
}
