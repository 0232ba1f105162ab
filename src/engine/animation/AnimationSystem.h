#pragma once

namespace engine {

class Animator;

// Advances every animator.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void update();

    // It stays listed until it is found disabled.
    static void add(Animator& animator);
    // 0..1, from a generator that is only for show.
    static float randomProgress();
};

} // namespace engine
