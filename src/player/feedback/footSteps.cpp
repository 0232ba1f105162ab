/*
 * Derives the walking sound each frame from the shared playerVelocity, and changes the source only
 * when walking starts or stops.
 */
#include "player/feedback/footSteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<footSteps> registered;

// Units a second.
constexpr float slowestHeard = 1;
// At 4.5 units a second the pitch is 0.5, at 9 it is 1.
constexpr float speedAtNaturalPitch = 9;

} // namespace

void footSteps::describe(Type<footSteps>& type)
{
    type.state("playing", &footSteps::playing).message("setPlayState", &footSteps::setPlayState);
}

void footSteps::update()
{
    const playerControls& controls = playerControls::ofPlayer();
    const float speed = playerControls::playerVelocity.flat().length();
    // playerVelocity can stay above zero for a player who is held still, so speed alone does not
    // prove walking.
    const bool walks = speed > slowestHeard && playerControls::canMove && !controls.inVehicle && !controls.quelliumForm;
    if (walks)
        get<AudioSource>()->pitch = speed / speedAtNaturalPitch;
    if (const bool heard = walks && playerControls::controller->isGrounded(); heard != playing)
        setPlayState(heard);
}

void footSteps::setPlayState(bool state)
{
    playing = state;
    if (state)
        get<AudioSource>()->play();
    else
        get<AudioSource>()->pause();
}
