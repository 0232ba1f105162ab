/*
 * Decides at the end of each frame whether the mouse is captured for aiming or left free as a
 * pointer. Components enter their claims in two shared lists, and lateUpdate first notes whether a
 * screen is open, then sets capture, visibility and confinement from the claims, the pause and the
 * input type. The outcome is kept in showingMouse, from which uiMouseRaycast switches the pointer
 * tests of its own object.
 */
#include "ui/input/mouseManager.h"

#include "engine/host/Screen.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/panels/uiManagement.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<mouseManager, needsPointer, uiMouseRaycast> registered;

// Holds at most one entry for each owner. A disabled owner keeps its entry but does not count, and
// counts again as soon as it is enabled, without a new claim.
class Claims {
public:
    void set(Component& owner, bool claimed)
    {
        // Removing the owner's earlier entry first keeps repeated claims from piling up, so a
        // single withdrawal ends them. Entries whose component is gone are cleared out on the way.
        std::erase_if(owners, [&](const Ref<Component>& other) { return !other || other.get() == &owner; });
        if (claimed)
            owners.emplace_back(owner);
    }

    bool any() const
    {
        return std::ranges::any_of(owners,
                                   [](const Ref<Component>& owner) { return owner && owner->isActiveAndEnabled(); });
    }

private:
    std::vector<Ref<Component>> owners;
};

Claims aimers;
Claims pointerUsers;

bool isScreenOpenNow()
{
    return pointerUsers.any() || !uiManagement::uiList.empty();
}

} // namespace

void mouseManager::describe(Type<mouseManager>& type)
{
    type.field("cursorTexture", &mouseManager::cursorTexture)
        .field("hotSpot", &mouseManager::hotSpot)
        .state("showingMouse", &mouseManager::showingMouse)
        .message("OnResume", &mouseManager::OnResume);
}

void mouseManager::setAiming(Component& owner, bool aiming)
{
    aimers.set(owner, aiming);
}

void mouseManager::setNeedsPointer(Component& owner, bool needed)
{
    pointerUsers.set(owner, needed);
}

bool mouseManager::isScreenOpen()
{
    return isScreenOpenNow() || (manager() && manager()->screenWasOpen);
}

void mouseManager::OnResume()
{
    Log::info("GAME RESUMED");
}

void mouseManager::onStart()
{
    if (cursorTexture)
        Screen::setCursor(Texture::sharpened(cursorTexture, 1)->picture(), hotSpot);
}

void mouseManager::lateUpdate()
{
    // Renewed only here, so that throughout the next frame it still tells how this one ended, even
    // after a screen has closed.
    screenWasOpen = isScreenOpenNow();
    takeOrFreeMouse();
}

void mouseManager::takeOrFreeMouse()
{
    // Touch has no mouse to capture, so claims to aim are ignored while it is in use.
    const bool aiming = aimers.any() && !controllerTypeManager::usingTouch;
    Screen::setMouseCaptured(aiming && !pointerUsers.any() && !pauseManager::IsPaused());
    Screen::setCursorVisible(!controllerTypeManager::usingController);
    // A hidden pointer that wandered off the window would take the next click to the desktop.
    Screen::setCursorConfined(!Screen::isCursorVisible());
    showingMouse = !Screen::isMouseCaptured();
}

void mouseManager::onDisable()
{
    // With lateUpdate no longer running, nothing else here would give the mouse back.
    Screen::setMouseCaptured(false);
    Screen::setCursorVisible(true);
    Screen::setCursorConfined(false);
}

void uiMouseRaycast::describe(Type<uiMouseRaycast>& type)
{
    // The mouse stays shown, so every canvas keeps its pointer tests on and no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("usingRaycast", &uiMouseRaycast::usingRaycast);
}

void uiMouseRaycast::update()
{
    // Acts only when the two flags differ. Both start out true, so an object without a group gets
    // one only once the mouse has been captured.
    const auto mouse = mouseManager::manager();
    if (!mouse || mouse->showingMouse == usingRaycast)
        return;
    usingRaycast = mouse->showingMouse;
    const auto group = get<CanvasGroup>();
    (group ? *group : object().add<CanvasGroup>()).blocksPointer = usingRaycast;
}
