#pragma once

#include "game.h"

// The steps that all bosses have in common: a start that happens once, the health bar, a hit and the death. Each boss
// adds its own guards and attacks. Sounds play on the audio source of its object.
class Boss : public Component {
public:
    float health = 0;
    Template bossBarTemplate;
    Asset<AudioClip> hurtSound;
    // Each boss lists this one itself, as "deathSound" or "dieSound".
    Asset<AudioClip> deathSound;
    Asset<AudioClip> dissolveSound;
    Ref<SceneObject> bossBar;
    bool died = false;

    // Starts full. Does nothing when there is a bar already, or after the death.
    void createBossBar();
    // The death sound, the music off, `died` and deathAnimation, once. An override adds the animator's flag.
    virtual void doDeath();

    static void describe(Type<Boss>& type);

protected:
    // Seconds between the flashes of a death.
    static constexpr float flashInterval = 0.2f;

    Boss(std::string_view name, float fullHealth) : health(fullHealth), title(name) {}

    // True for the first call only, and never after the death: a start begins with `if (!claimStart()) return;`.
    bool claimStart();
    // Switching it on does nothing after the death.
    void setMusic(bool on) const;
    void play(const Asset<AudioClip>& sound) const;
    static void shakeCamera(float time);
    // Holds an animator's flag for some seconds.
    static Routine pulse(Ref<Animator> animator, std::string_view flag, float time);
    // Clears the flag now, and sets it again later.
    static Routine lockFor(bool* flag, float time);

    // An accepted hit: health, sound, bar and flash, and the death at 0.
    void takeDamage(float amount);
    void showOnBar(float amount) const;
    void removeBar();

    // Flashes that many times, each after an interval.
    Routine flash(int times);
    // Takes the bar away and lets the body dissolve.
    void dissolve();
    // The usual opening of deathAnimation: six flashes, the dissolve, and a wait.
    Routine flashAndDissolve(float settleTime);
    static void callEvents(const std::vector<Ref<SceneObject>>& targets);

    bool started = false;

private:
    virtual float barTotal() const { return health; }
    virtual Routine deathAnimation() = 0;

    std::string_view title;
};
