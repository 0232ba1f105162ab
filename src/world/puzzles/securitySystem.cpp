#include "world/puzzles/securitySystem.h"

#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"

namespace {

const Registered<securitySystem> registered;

constexpr float pollInterval = 0.5f;
constexpr float fatalDamage = 100;
constexpr int explosionCount = 10;
constexpr float explosionInterval = 0.33f;

} // namespace

void securitySystem::describe(Type<securitySystem>& type)
{
    type.base<puzzleAsker>()
        .field("timerText", &securitySystem::timerText)
        .field("warningSoundObj", &securitySystem::warningSoundObj)
        .field("finalActivation", &securitySystem::finalActivation)
        .field("explosionParticle", &securitySystem::explosionParticle)
        .field("counter", &securitySystem::counter)
        .state("usingTimer", &securitySystem::usingTimer)
        .message("callEvent", &securitySystem::callEvent);
}

void securitySystem::callEvent()
{
    if (std::exchange(alreadyUsed, true))
        return;
    startTimer();
    poll();
}

void securitySystem::startTimer()
{
    usingTimer = true;
    warningSoundObj->setActive(true);
}

void securitySystem::stopTimer()
{
    usingTimer = false;
    warningSoundObj->setActive(false);
    finalActivation->setActive(true);
}

void securitySystem::poll()
{
    checkCounter = pollInterval;
    start(setupActivations([this] { stopTimer(); }));
}

void securitySystem::update()
{
    if (!usingTimer)
        return;
    counter = std::max(counter - Time::delta(), 0.f);
    checkCounter -= Time::delta();
    if (checkCounter < 0)
        poll();
    timerText->text = fmt::format("{:.1f}0", counter);
    if (counter <= 0 && !sentDeath)
        strikePlayer();
}

// While she cannot be hurt (reading a console, in a cutscene, rolling as a ball, just after another hit) the blow does
// not land, so it is dealt again every frame until it has.
void securitySystem::strikePlayer()
{
    if (!playerControls::player)
        return;
    const Ref<playerHealth> health = playerControls::player->get<playerHealth>();
    health->gotHit(fatalDamage);
    if (health->health > 0 && !health->m_Dying)
        return;
    sentDeath = true;
    start(explosionsOnPlayer());
}

Routine securitySystem::explosionsOnPlayer()
{
    // The player may be gone before the burst is over, when the death scene loads.
    for (int explosion = 0; explosion < explosionCount && explosionParticle && playerControls::player; ++explosion) {
        instantiate(*explosionParticle, playerControls::player->position());
        co_await seconds(explosionInterval);
    }
}
