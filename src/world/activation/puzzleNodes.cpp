/*
 * Gives the switch nodes their effects: switching an object on, showing or hiding one, driving an
 * animator bool or fading a material's colour. Each doEvent settles isActive first and calls the
 * targets after that, so a target that asks back gets the new state. Two kinds can also flip back
 * by themselves after a delay.
 */
#include "world/activation/puzzleNodes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace {

const Registered<puzzleBasic, puzzleActive, puzzleAnimate, puzzleMaterial> registered;

} // namespace

void puzzleBasic::describe(Type<puzzleBasic>& type)
{
    type.base<puzzleSwitch>()
        .field("activateWithBullet", &puzzleBasic::activateWithBullet)
        .field("activationDelay", &puzzleBasic::activationDelay)
        .field("activationSound", &puzzleBasic::activationSound)
        .field("setActive", &puzzleBasic::setActive);
}

void puzzleBasic::doEvent()
{
    isActive = !isActive;
    activateTargets();
    // Switched on at each event, and not off again when isActive returns to false.
    if (setActive)
        setActive->setActive(true);
    playActivationSound();
}

void puzzleActive::describe(Type<puzzleActive>& type)
{
    // The delay goes by activateDelay here, not activationDelay as in the other kinds, so content
    // must use that name.
    type.base<puzzleSwitch>()
        .field("target", &puzzleActive::target)
        .field("switchState", &puzzleActive::switchState)
        .field("activateWithBullet", &puzzleActive::activateWithBullet)
        .field("activateDelay", &puzzleActive::activationDelay)
        .field("switchDelay", &puzzleActive::switchDelay)
        .field("updateOnStart", &puzzleActive::updateOnStart)
        .field("spawnOnActivate", &puzzleActive::spawnOnActivate);
}

void puzzleActive::onStart()
{
    // Without updateOnStart the target keeps the state it has until the first event.
    if (updateOnStart && !target)
        Log::warning("puzzleActive does not have a target assigned! [{}]", object().path());
    else if (updateOnStart)
        showState();
}

bool puzzleActive::spendOnCall()
{
    // Runs at the call itself, before the delay, so this collider can no longer be hit while the
    // node waits.
    if (const auto collider = get<Collider>())
        collider->setEnabled(false);
    return true;
}

void puzzleActive::doEvent()
{
    Log::info("EVENT CALLED");
    isActive = !isActive;
    if (spawnOnActivate)
        instantiate(*spawnOnActivate, object().position());
    showState();
    activateTargets();
    // The node flips back after switchDelay and calls its targets a second time: from false, it is
    // true at the event and false later. A used-up node does this too, as doSwitch does not look
    // at alreadyUsed.
    if (switchState)
        start(doSwitch());
}

Routine puzzleActive::doSwitch()
{
    co_await seconds(switchDelay);
    isActive = !isActive;
    showState();
    activateTargets();
}

void puzzleActive::showState()
{
    if (target)
        target->setActive(isActive);
}

void puzzleAnimate::describe(Type<puzzleAnimate>& type)
{
    type.base<puzzleSwitch>()
        .field("targetAnimator", &puzzleAnimate::targetAnimator)
        .field("oneStateChange", &puzzleAnimate::oneStateChange)
        .field("activateWithBullet", &puzzleAnimate::activateWithBullet)
        .field("activationDelay", &puzzleAnimate::activationDelay)
        .field("activationSound", &puzzleAnimate::activationSound)
        .field("animParameter", &puzzleAnimate::animParameter)
        .field("doReset", &puzzleAnimate::doReset)
        .field("resetDelay", &puzzleAnimate::resetDelay);
}

void puzzleAnimate::onStart()
{
    doAnimation();
}

void puzzleAnimate::doEvent()
{
    // With oneStateChange the first event flips the state and stores true; later ones keep the
    // state but still call the targets and play the sound. Otherwise false is stored and each
    // event flips.
    if (!std::exchange(alreadyChanged, oneStateChange))
        isActive = !isActive;
    activateTargets();
    doAnimation();
    if (activationSound && !get<AudioSource>())
        Log::error("puzzleAnimate: Audio source is null! [{}]", object().path());
    playActivationSound();
    if (doReset)
        start(delayReset());
}

Routine puzzleAnimate::delayReset()
{
    co_await seconds(resetDelay);
    // The animator follows the reset, but the targets are not called again.
    isActive = !isActive;
    doAnimation();
}

void puzzleAnimate::doAnimation()
{
    // Looked up when first needed and kept, so content may leave it unset when the animator is on
    // this object.
    if (!targetAnimator)
        targetAnimator = get<Animator>();
    if (targetAnimator)
        targetAnimator->setBool(animParameter, isActive);
}

void puzzleMaterial::describe(Type<puzzleMaterial>& type)
{
    type.base<puzzleSwitch>()
        .field("targetRenderer", &puzzleMaterial::targetRenderer)
        .field("activateWithBullet", &puzzleMaterial::activateWithBullet)
        .field("activationDelay", &puzzleMaterial::activationDelay)
        .field("activationSound", &puzzleMaterial::activationSound)
        .field("targetMaterial", &puzzleMaterial::targetMaterial)
        .field("animationSpeed", &puzzleMaterial::animationSpeed)
        .field("colorProperty", &puzzleMaterial::colorProperty)
        .field("inactiveColor", &puzzleMaterial::inactiveColor)
        .field("activeColor", &puzzleMaterial::activeColor);
}

void puzzleMaterial::onStart()
{
    if (!targetRenderer)
        targetRenderer = get<Renderer>();
    targetMat = targetRenderer->materials().at(static_cast<std::size_t>(targetMaterial));
}

void puzzleMaterial::doEvent()
{
    isActive = !isActive;
    activateTargets();
    goTime = 0;
    playActivationSound();
}

void puzzleMaterial::update()
{
    goTime += Time::delta() * animationSpeed;
    const Color targetColor = isActive ? activeColor : inactiveColor;
    // Blends from the present colour, not from a stored start, so the fade speeds up. With steps
    // of 0.25 in goTime the colour has covered 0.25, 0.625, about 0.91 and then all of the way.
    targetMat->setColor(colorProperty, lerp(targetMat->color(colorProperty), targetColor, goTime));
}
