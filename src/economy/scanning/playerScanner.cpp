/*
 * Drives a scan from the first beam to its result. startScan resets everything and lights the
 * beam, targetScanAcquired locks one target, and update fills progress while that target lasts and
 * drains it otherwise. A full bar leads to completedScan, which shows the result and calls
 * stopScan; the text then lingers before turnOffText fades it. usingScan, scanTarget and progress
 * are the state that these steps share.
 */
#include "economy/scanning/playerScanner.h"

#include "economy/scanning/scanChecker.h"
#include "economy/scanning/scannableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/targeting/autoTargeting.h"

namespace {

const Registered<playerScanner> registered;

constexpr std::string_view analyzing = "ANALYZING SUBJECT...";
constexpr Color barColor{0.0862f, 0.89f, 0.69f, 1};

constexpr float baseSpeed = 4;
constexpr float speedPerLevel = 0.6f;
constexpr float ownedProgress = 0.95f;
constexpr float beamAlpha = 0.5f;
constexpr float resultTime = 1.5f;
// Below 0, so that a new text waits a moment before it shows.
constexpr float lowestTextAlpha = -0.5f;

// All for each second.
constexpr float fillRate = 1.2f;
constexpr float drainRate = 2;
constexpr float beamFadeRate = 2;
constexpr float barEasing = 12;
constexpr float textFadeRate = 3;

} // namespace

void playerScanner::scannerSprite::describe(Type<scannerSprite>& type)
{
    type.field("name", &scannerSprite::name).field("sprite", &scannerSprite::sprite);
}

void playerScanner::describe(Type<playerScanner>& type)
{
    type.field("scanObj", &playerScanner::scanObj)
        .field("scanMat", &playerScanner::scanMat)
        .field("scanSound", &playerScanner::scanSound)
        .field("scanComplete", &playerScanner::scanComplete)
        .field("rareComplete", &playerScanner::rareComplete)
        .field("ownedScan", &playerScanner::ownedScan)
        .field("scanText", &playerScanner::scanText)
        .field("textBar", &playerScanner::textBar)
        .field("progBar1", &playerScanner::progBar1)
        .field("progBar2", &playerScanner::progBar2)
        .field("progBar3", &playerScanner::progBar3)
        .field("progBar4", &playerScanner::progBar4)
        .field("tipText", &playerScanner::tipText)
        .field("lockSprite", &playerScanner::lockSprite)
        .field("sprites", &playerScanner::sprites)
        .state("scanTarget", &playerScanner::scanTarget)
        .state("progress", &playerScanner::progress)
        .message("startScan", &playerScanner::startScan)
        .message("stopScan", &playerScanner::stopScan)
        .message("playerDied", &playerScanner::playerDied);
}

void playerScanner::onStart()
{
    scanCheck = object().getBelow<scanChecker>(Search::all);
    textBar->color = barColor;
}

// May run while other objects are already gone, so a failure is logged and goes no further. If
// stopScan throws, the bars and texts are not switched off.
void playerScanner::onDisable()
{
    try {
        stopScan();
        setUIState(false);
    } catch (const std::exception& failure) {
        Log::warning("Could not shut down {}: {}", description(), failure.what());
    }
}

void playerScanner::update()
{
    advanceProgress();
    fadeBeam();
    showProgress();
    fadeText();
}

void playerScanner::startScan()
{
    // Clears the last target and sets goTime to 0 for the new fade, but also queues
    // turnOffTextLater, which the next line cancels.
    stopScan();
    stopEnum.stop();
    usingScan = true;
    setScanningFlag(true);
    // This divides the fill rate, so a smaller value scans faster. Level 0 gives 4, or 1.2 / 4 =
    // 0.3 of the bar a second, about 3.3 seconds in all; level 3 gives 2.2 and about 1.8 seconds.
    // It must stay above 0: level 6 leaves 0.4, level 7 would give -0.2.
    speed = baseSpeed - speedPerLevel * static_cast<float>(saveManager::GetInt("scannerSpeed"));
    progress = 0;
    tipText->object().setActive(false);
    setBeamAlpha(0);
    targetAlpha = beamAlpha;
    scanObj->setActive(true);
}

void playerScanner::stopScan()
{
    usingScan = false;
    // An unfinished scan's text fades at once, while a result stays until turnOffTextLater runs.
    if (scanText->text == analyzing)
        textFadeIn = false;
    scanTarget = nullptr;
    turnOffCheck();
    setScanningFlag(false);
    tipText->object().setActive(true);
    goTime = 0;
    targetAlpha = 0;
    scanObj->setActive(false);
    if (!scanCheck)
        return;
    scanCheck->forceStopScan();
    stopEnum.stop();
    // An inactive object gets no delayed routine, so its text is turned off directly.
    if (object().isActive())
        stopEnum = start(turnOffTextLater());
    else
        turnOffText();
}

void playerScanner::playerDied()
{
    // Stopping an idle scanner would restart the wait that keeps an old result on screen.
    if (usingScan)
        stopScan();
}

void playerScanner::doCompleteStop()
{
    // Jumps ahead and leaves the last 0.05 to advanceProgress, which still needs a target to
    // finish. At speed 4 that takes about 0.17 seconds.
    progress = ownedProgress;
}

void playerScanner::setScanningFlag(bool scanning)
{
    if (const Ref<playerControls> controls = get<playerControls>())
        controls->scanning = scanning;
}

void playerScanner::targetScanAcquired(SceneObject& target)
{
    // The first target is kept until the scan stops or that target is gone; later ones are
    // ignored.
    if (!usingScan || scanTarget)
        return;
    scanTarget = target;
    Log::info("got a scan target: {}", target.name());
    scanText->text = analyzing;
    textFadeIn = true;
}

void playerScanner::turnOnCheck(const std::string& species)
{
    // Searches from the back, so of two entries with the same name the later one wins. Only the
    // species is put in lower case, so the listed names must be lower case already. An unknown
    // species gets the first sprite, so the list must not be empty.
    const auto match = std::ranges::find(sprites.rbegin(), sprites.rend(), toLower(species), &scannerSprite::name);
    lockSprite->sprite = match == sprites.rend() ? sprites.at(0).sprite : match->sprite;
    lockSprite->object().setActive(true);
}

void playerScanner::turnOffCheck()
{
    lockSprite->object().setActive(false);
}

void playerScanner::advanceProgress()
{
    // Draining ignores the scanner's level: a full bar is empty after half a second without a
    // target.
    progress = clamp01(progress + Time::delta() * (scanTarget ? fillRate / speed : -drainRate));
    // The exact comparison works because clamp01 cuts any overshoot to 1.
    if (progress == 1 && scanTarget)
        completedScan();
}

void playerScanner::completedScan()
{
    if (const Ref<autoTargeting> targeting = get<autoTargeting>())
        targeting->setTarget(nullptr);
    scannableObject& scanned = *scanTarget->get<scannableObject>();
    std::string result = scanned.finishScan();
    const std::string name = toUpper(scanned.getScanName());

    Asset<AudioClip> sound = scanned.rare ? rareComplete : scanComplete;
    // An empty result stands for a new find and gets its words here. The already owned result is
    // reworded only for a subject that is not rare; whatever else finishScan returns is shown as
    // it is.
    if (result.empty()) {
        result = scanned.rare ? "RARE " + name + " SCAN!" : name + " STORED.";
    } else if (result == scannableObject::alreadyOwnedResult && !scanned.rare) {
        result = "ALREADY OWN " + name + ".";
        sound = ownedScan;
    }
    get<AudioSource>()->playOneShot(sound);
    // The result must replace the analyzing text before stopScan, which would otherwise fade it at
    // once. stopScan also clears scanTarget, so a finished scan cannot complete again on the next
    // frame.
    scanText->text = result;
    stopScan();
    progress = 0;
}

void playerScanner::fadeBeam()
{
    // The blend factor itself grows, reaching 1 half a second after stopScan set it to 0, so the
    // fade gathers pace.
    goTime += beamFadeRate * Time::delta();
    setBeamAlpha(lerp(scanMat->material().color("_TintColor").a, targetAlpha, goTime));
}

void playerScanner::setBeamAlpha(float alpha)
{
    Material& beam = scanMat->material();
    beam.setColor("_TintColor", beam.color("_TintColor").withAlpha(alpha));
}

void playerScanner::showProgress()
{
    // Each segment shows one quarter. Progress 0.6 gives 2.4, so the four alphas are 1, 1, 0.4 and
    // 0.
    float quarters = 4 * progress;
    for (const Ref<Image>& segment : {progBar1, progBar2, progBar3, progBar4})
        segment->color = Color::white.withAlpha(clamp01(quarters--));
    const Vec3 scale = textBar->object().localScale();
    textBar->object().setLocalScale(lerp(scale, Vec3{progress, 1, scale.z}, barEasing * Time::delta()));
}

void playerScanner::fadeText()
{
    // Covers a target that vanishes while the scan goes on; the analyzing text then fades without
    // stopScan.
    if (usingScan && !scanTarget && scanText->text == analyzing)
        textFadeIn = false;
    // From the lowest value a text needs about 0.17 seconds to reach 0 and another 0.33 to show
    // fully. The part below 0 is cut off when the colour is set.
    notifyAlpha = clamp(notifyAlpha + (textFadeIn ? textFadeRate : -textFadeRate) * Time::delta(), lowestTextAlpha, 1);
    scanText->color = Color::white.withAlpha(clamp01(notifyAlpha));
}

void playerScanner::setUIState(bool state)
{
    for (const Ref<Image>& bar : {textBar, progBar1, progBar2, progBar3, progBar4})
        bar->setEnabled(state);
    scanText->setEnabled(state);
    tipText->setEnabled(state);
}

Routine playerScanner::turnOffTextLater()
{
    co_await seconds(resultTime);
    turnOffText();
}

void playerScanner::turnOffText()
{
    // A scan that began during the wait keeps its text and progress.
    if (usingScan)
        return;
    textFadeIn = false;
    progress = 0;
}
