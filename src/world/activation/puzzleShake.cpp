#include "world/activation/puzzleShake.h"

namespace {

const Registered<puzzleShake> registered;

} // namespace

void puzzleShake::describe(Type<puzzleShake>& type)
{
    type.base<puzzleNode>().field("shakeTime", &puzzleShake::shakeTime);
}

void puzzleShake::doEvent()
{
    if (const auto player = Scenes::find("Player"))
        player->broadcast("doCameraShake", shakeTime);
    playActivationSound();
}
