/*
 * Carries the steps that boss fights share, from the one-time start to the death. Damage enters at
 * takeDamage, which lowers the health, tells the bar and, at 0, calls the virtual doDeath. That
 * sets `died`, stops the music and starts the subclass's deathAnimation, which can in turn use the
 * flash and dissolve routines here. `died` is the state that ties these together: once set, it
 * blocks a start, a new bar and a second death.
 */
#include "creatures/bosses/Boss.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "player/camera/cameraManager.h"
#include "ui/audio/musicManager.h"

namespace {

constexpr int deathFlashes = 6;

} // namespace

void Boss::describe(Type<Boss>& type)
{
    type.field("health", &Boss::health)
        .field("bossBarTemplate", &Boss::bossBarTemplate)
        .field("hurtSound", &Boss::hurtSound)
        .field("dissolveSound", &Boss::dissolveSound)
        .state("bossBar", &Boss::bossBar)
        .state("started", &Boss::started)
        .state("died", &Boss::died)
        .message("createBossBar", &Boss::createBossBar)
        .message("doDeath", &Boss::doDeath);
}

bool Boss::claimStart()
{
    return !died && !std::exchange(started, true);
}

void Boss::setMusic(bool on) const
{
    // doDeath sets `died` before it calls setMusic(false), so the guard may block only the switch
    // to on.
    if (const auto music = musicManager::manager(); music && !(on && died))
        music->setBossMusicState(on);
}

void Boss::play(const Asset<AudioClip>& sound) const
{
    if (const auto source = get<AudioSource>())
        source->playOneShot(sound);
}

void Boss::shakeCamera(float time)
{
    if (const auto camera = cameraManager::Instance())
        camera->doCameraShake(time);
}

Routine Boss::pulse(Ref<Animator> animator, std::string_view flag, float time)
{
    // `flag` is a view held across the wait, so its text must outlive the routine, as a literal
    // does. A routine stopped during the wait leaves the flag true.
    animator->setBool(flag, true);
    co_await seconds(time);
    animator->setBool(flag, false);
}

Routine Boss::lockFor(bool* flag, float time)
{
    *flag = false;
    co_await seconds(time);
    *flag = true;
}

void Boss::createBossBar()
{
    if (bossBar || died)
        return;
    bossBar = instantiate(*bossBarTemplate, Vec3::zero);
    // barTotal is virtual, so a subclass can add up its parts. A bar made after damage takes what
    // is left as its full width: at 15 of 20 it shows full for 15.
    bossBar->broadcast("getTotalHealth", barTotal());
    bossBar->broadcast("getBossName", std::string(title));
}

void Boss::showOnBar(float amount) const
{
    if (bossBar)
        bossBar->broadcast("updateHealth", amount);
}

void Boss::removeBar()
{
    if (bossBar)
        bossBar->destroy();
}

void Boss::takeDamage(float amount)
{
    // A hit of 5 on 3 health leaves 0, not -2. `died` is not checked here, so callers must refuse
    // hits after the death.
    health = std::max(health - amount, 0.f);
    play(hurtSound);
    showOnBar(health);
    object().broadcast("enemyHurt");
    if (health <= 0)
        doDeath();
}

void Boss::doDeath()
{
    if (std::exchange(died, true))
        return;
    play(deathSound);
    setMusic(false);
    start(deathAnimation());
}

Routine Boss::flash(int times)
{
    for (int i = 0; i < times; ++i) {
        co_await seconds(flashInterval);
        object().broadcast("enemyHurt");
    }
}

void Boss::dissolve()
{
    removeBar();
    object().broadcast("enemyDied");
    play(dissolveSound);
}

Routine Boss::flashAndDissolve(float settleTime)
{
    // The six flashes come 0.2 s apart with the wait first, so the dissolve starts at about 1.2 s.
    // With a settleTime of 3 the caller resumes at about 4.2 s.
    co_await flash(deathFlashes);
    dissolve();
    co_await seconds(settleTime);
}

void Boss::callEvents(const std::vector<Ref<SceneObject>>& targets)
{
    for (const Ref<SceneObject>& target : targets)
        if (target)
            target->send("callEvent");
}
