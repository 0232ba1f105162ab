#include "engine/animation/AnimationSystem.h"

namespace engine {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::update() {}

} // namespace engine
