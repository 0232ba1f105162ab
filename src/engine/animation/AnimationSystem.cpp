/*
 * Keeps one list of enabled animators, shared through file scope, and advances them on each
 * update. An animator joins when it is added and leaves at the end of an update that finds it gone
 * or disabled.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> animators;
RandomStream generator;

} // namespace

AnimationSystem::AnimationSystem()
{
    generator = RandomStream();
}

AnimationSystem::~AnimationSystem()
{
    animators.clear();
}

void AnimationSystem::update()
{
    // By index: a clip that activates an object may add to the list.
    for (std::size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i].get(); animator && animator->isActiveAndEnabled())
            Callbacks::guarded(*animator, [&] { animator->advance(); });

    // Removal waits until the loop is over, as it shifts the indexes. Clearing `listed` along with
    // it lets the animator be added again later, while one that was disabled and enabled in
    // between keeps its single entry.
    std::erase_if(animators, [](Ref<Animator> animator) {
        if (animator)
            animator->listed = animator->isActiveAndEnabled();
        return !animator || !animator->listed;
    });
}

void AnimationSystem::add(Animator& animator)
{
    if (!std::exchange(animator.listed, true))
        animators.emplace_back(animator);
}

float AnimationSystem::randomProgress()
{
    return generator.value();
}

} // namespace engine
