#include "economy/scanning/scanChecker.h"

#include "economy/scanning/playerScanner.h"
#include "economy/scanning/scannableObject.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<scanChecker> registered;

constexpr float baseScanDist = 8;
constexpr float scanCapsuleRadius = 1;
constexpr float distPerLevel = 4;
constexpr float timeTweenEachRaycast = 0.1f;
// The search spans the line of sight from this far ahead to this far short of the range.
constexpr float nearMargin = 1.5f;
constexpr float farMargin = 2;
// The cosine of 60 degrees.
constexpr float leastAlignment = 0.5f;
constexpr float iconDistance = 2;

// A range below the margins, or a camera without a sound view, leaves nothing to search.
bool isSearchable(Vec3 delta, float span)
{
    const float length = delta.length();
    if (!delta.isFinite())
        Log::info("CapsuleOverlap delta is NAN");
    if (std::isnan(length))
        Log::info("length is NAN");
    else if (span <= 0)
        Log::info("capsuleoverlap capsule height is zero");
    else if (length > 100)
        Log::info("capsuleoverlap capsule height is > 100");
    return std::isfinite(length) && span > 0;
}

bool hasScannableTag(const SceneObject& candidate)
{
    return candidate.hasTag("Scan") || candidate.hasTag("Enemy") || candidate.hasTag("Creature");
}

} // namespace

void scanChecker::describe(Type<scanChecker>& type)
{
    type.field("scanner", &scanChecker::scanner)
        .field("cam", &scanChecker::cam)
        .state("checkTarget", &scanChecker::checkTarget)
        .message("updateUpgrades", &scanChecker::updateUpgrades);
}

void scanChecker::onStart()
{
    Log::error("SCAN CHECKER WAS CALLED: {}", object().name());
    scannableLayerMask = LayerMask::of({"Clip60", "Clip90", "Clip120", "Clip170", "ShortClip"});
}

void scanChecker::updateUpgrades()
{
    currentScanDist =
        baseScanDist + scanCapsuleRadius + distPerLevel * static_cast<float>(saveManager::GetInt("scannerRange"));
}

void scanChecker::update()
{
    timeSinceLastRaycast += Time::delta();
    if (timeSinceLastRaycast > timeTweenEachRaycast) {
        timeSinceLastRaycast = 0;
        setScanTarget(search());
    }
    if (checkTarget && scanner->isScanning() && !std::exchange(bIsCurrentlyScanning, true))
        checkTarget->get<scannableObject>()->startScan();
}

// Keeps the icon over the target, and of one size on the screen.
void scanChecker::lateUpdate()
{
    const Ref<Collider> volume = checkTarget ? checkTarget->get<Collider>() : nullptr;
    if (!volume)
        return;
    const SceneObject& eye = cam->object();
    SceneObject& icon = scanner->lockSprite->object();
    icon.setPosition(eye.position() + (volume->bounds().center() - eye.position()).normalized() * iconDistance);
    icon.setRotation(eye.rotation());
}

Ref<SceneObject> scanChecker::search() const
{
    const Ray sight = cam->rayThrough(Screen::center());
    const float span = currentScanDist - farMargin - nearMargin;
    if (!isSearchable(sight.direction * span, span))
        return nullptr;

    Ref<SceneObject> nearest;
    float nearestDistance = infinity;
    for (const Ref<Collider>& hit : Physics::overlapSphere(sight.at(nearMargin + span / 2), span, scannableLayerMask)) {
        SceneObject& candidate = hit->object();
        const Vec3 offset = candidate.position() - sight.origin;
        // A tagged object that cannot be scanned still counts as the nearest: it hides what lies beyond it.
        if (hasScannableTag(candidate) && offset.length() < nearestDistance &&
            dot(sight.direction.normalized(), offset.normalized()) > leastAlignment && isVisible(candidate)) {
            nearest = candidate;
            nearestDistance = offset.length();
        }
    }
    return nearest;
}

bool scanChecker::isVisible(const SceneObject& candidate)
{
    return std::ranges::any_of(candidate.getAllBelow<Renderer>(), [](Ref<Renderer> part) { return part->isVisible(); });
}

void scanChecker::setScanTarget(Ref<SceneObject> target)
{
    if (!target) {
        releaseTarget();
        return;
    }
    // Changing targets in the middle of a scan switches the scanner off.
    if (bIsCurrentlyScanning && target != checkTarget)
        scanner->stopScan();
    // Nothing to scan there: whatever was held stays held.
    if (!target->get<scannableObject>())
        return;
    checkTarget = target;
    scanner->turnOnCheck(target->get<scannableObject>()->species);
    scanner->targetScanAcquired(*target);
}

void scanChecker::releaseTarget()
{
    if (checkTarget)
        checkTarget->get<scannableObject>()->stopScan();
    checkTarget = nullptr;
    // Whatever let it go, its scan is over. Were this kept, the next search would take the same target for a switch
    // of targets, and turn a scanner that was just started again off.
    bIsCurrentlyScanning = false;
    scanner->turnOffCheck();
    scanner->targetScanLost();
}
