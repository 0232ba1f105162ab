/*
 * Opens the global map in place of the minimap and the reticule, and eases the zoom of its camera.
 * In each frame update moves the zoom on, closes a map that has become barred, and then reads
 * input unless the game is paused. Opening and closing both go through show, which keeps the
 * objects and the shared isActive flag in step. givesWay reads that flag to hide its own object
 * under the map.
 */
#include "ui/maps/globalMapManager.h"

#include "economy/shops/WeaponShopUI.h"
#include "economy/shops/traderUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"
#include "player/controls/playerControls.h"
#include "space/pod/podManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/notificationManager.h"
#include "ui/input/mouseManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<globalMapManager, givesWay> registered;

constexpr float zoomStep = 100;
constexpr float zoomEasing = 8;

bool isAnotherScreenOpen()
{
    // isScreenOpen still says yes in the frame in which a screen closes, so the press that closed
    // it cannot open the map as well.
    return mouseManager::isScreenOpen() || (WeaponShopUI::ui && WeaponShopUI::ui->usingShop) || traderUI::usingMenu;
}

} // namespace

void globalMapManager::describe(Type<globalMapManager>& type)
{
    type.field("miniMapMask", &globalMapManager::miniMapMask)
        .field("miniMapCamera", &globalMapManager::miniMapCamera)
        .field("globalMapCamera", &globalMapManager::globalMapCamera)
        .field("reticule", &globalMapManager::reticule)
        .field("map", &globalMapManager::map)
        .field("openSound", &globalMapManager::openSound)
        .field("closeSound", &globalMapManager::closeSound)
        .field("minSize", &globalMapManager::minSize)
        .field("maxSize", &globalMapManager::maxSize)
        .field("zoom", &globalMapManager::zoom)
        .message("enableGlobalMap", &globalMapManager::enableGlobalMap)
        .message("disableGlobalMap", &globalMapManager::disableGlobalMap)
        .message("zoomIn", &globalMapManager::zoomIn)
        .message("zoomOut", &globalMapManager::zoomOut);
}

void globalMapManager::onCreate()
{
    // Kept before any zooming, as the value that each reset returns to.
    firstZoom = zoom;
    // Only a load that replaces the scene resets the zoom; one that adds a scene leaves the
    // player's choice alone.
    Scenes::loaded().add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::single)
            resetZoom();
    });
}

void globalMapManager::resetZoom()
{
    zoom = firstZoom;
    // Set at once, or the camera would ease over from the size it had in the last scene.
    if (globalMapCamera)
        globalMapCamera->orthographicSize = zoom;
}

// Left open, it would be there after a death, and keep the ship's guns from firing until then.
void globalMapManager::onDisable()
{
    // Without a map only the flag is cleared, which must happen in any case: it is static and
    // would outlast this object.
    if (isActive && map)
        show(false);
    isActive = false;
}

void globalMapManager::update()
{
    float& size = globalMapCamera->orthographicSize;
    // Real time lets the zoom settle during a pause, too. A frame of 0.0125 s covers a tenth of
    // what is left, so from 300 towards 200 the size goes to 290.
    size = lerp(size, zoom, Time::realDelta() * zoomEasing);
    if (isActive && isBarred())
        disableGlobalMap(true);
    if (!pauseManager::IsPaused())
        readInput();
}

void globalMapManager::readInput()
{
    // The pad opens the map only for an active player and where a dialogue object exists. The M
    // key asks for neither, but both ways still have to pass the tests in enableGlobalMap.
    const bool onFoot = playerControls::player && playerControls::player->isActive();
    if (!isActive && Input::pressed("DpadUp") && onFoot && npcDialogue::dialogue)
        enableGlobalMap(true);
    if (isActive) {
        if (Input::pressed("DpadUp"))
            zoomIn();
        if (Input::pressed("DpadDown"))
            zoomOut();
        if (Input::pressed("Cancel") || Input::pressed("UICancel"))
            disableGlobalMap(true);
    }
    if (Input::pressed(Key::m))
        isActive ? disableGlobalMap(true) : enableGlobalMap(true);
}

// Whatever hides the HUD, be it the inventory or a cutscene, would leave the map's picture without its controls.
bool globalMapManager::isBarred() const
{
    // Without a canvas above this object, the HUD bars nothing.
    const auto hud = object().getAbove<Canvas>();
    return playerControls::inWater || (npcDialogue::dialogue && npcDialogue::dialogueActive) ||
           (hud && !hud->isEnabled());
}

void globalMapManager::enableGlobalMap(bool useSound)
{
    // Another open screen only prevents opening, whereas what isBarred names also closes a map
    // that is already open.
    if (isBarred() || isAnotherScreenOpen())
        return;
    show(true);
    if (useSound)
        get<AudioSource>()->playOneShot(openSound);
}

void globalMapManager::disableGlobalMap(bool useSound)
{
    // Does not ask whether the map is open, so a call on a closed one changes nothing but still
    // plays the sound if told to.
    show(false);
    if (useSound)
        get<AudioSource>()->playOneShot(closeSound);
}

void globalMapManager::show(bool open)
{
    miniMapMask->setActive(!open);
    miniMapCamera->setEnabled(!open);
    reticule->setEnabled(!open);
    map->setActive(open);
    isActive = open;
}

void globalMapManager::zoomIn()
{
    // A smaller orthographic size shows less of the world, and so shows it larger.
    zoomBy(-zoomStep);
}

void globalMapManager::zoomOut()
{
    zoomBy(zoomStep);
}

void globalMapManager::zoomBy(float amount)
{
    // Changes only the target, which update then eases towards. With a maxSize of 350, zooming out
    // from 300 stops at 350, and at the limit the sound still plays.
    zoom = clamp(zoom + amount, minSize, maxSize);
    get<AudioSource>()->playOneShot(closeSound);
}

void givesWay::describe(Type<givesWay>& type)
{
    type.field("alsoUnderNotification", &givesWay::alsoUnderNotification).field("alsoInPod", &givesWay::alsoInPod);
}

void givesWay::update()
{
    const auto notice = notificationManager::notify();
    const auto pod = podManager::pod();
    const bool covered = globalMapManager::isActive || (alsoUnderNotification && notice && notice->isAtBottom()) ||
                         (alsoInPod && pod && pod->playerHere);
    // Only the alpha changes, since an object switched off would no longer get the update that
    // brings it back. It is written in every frame, so a fade set by other code does not last.
    if (const auto fade = get<CanvasGroup>())
        fade->alpha = covered ? 0 : 1;
}
