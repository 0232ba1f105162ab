/*
 * Answers an activation by broadcasting `doCameraShake` with `shakeTime` to the object named
 * "Player", then plays the activation sound. If no such object is found, the shake is skipped and
 * the sound is still asked for.
 */
#include "world/activation/puzzleShake.h"

#include "engine/audio/AudioClip.h"

namespace {

const Registered<puzzleShake> registered;

} // namespace

void puzzleShake::describe(Type<puzzleShake>& type)
{
    type.base<puzzleNode>()
        .field("activateWithBullet", &puzzleShake::activateWithBullet)
        .field("activationDelay", &puzzleShake::activationDelay)
        .field("shakeTime", &puzzleShake::shakeTime)
        .field("activationSound", &puzzleShake::activationSound);
}

void puzzleShake::doEvent()
{
    if (const auto player = Scenes::find("Player"))
        player->broadcast("doCameraShake", shakeTime);
    playActivationSound();
}
