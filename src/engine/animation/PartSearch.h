#pragma once

#include "engine/animation/AnimatedValue.h"

namespace engine {

class AnimationSet;

// What a track moves at or below an animator's object, in the order of its names and then of the hierarchy.
// A name matches at any depth, but not below another animator. "*" stands for any letters, "arm/hand" asks for a
// parent too, and "." is the object itself.
std::vector<AnimatedValue> findParts(SceneObject& root, const Track& track);

// Throws a ContentError at the first name that finds nothing and is not optional.
void requireParts(SceneObject& root, const AnimationSet& set);

} // namespace engine
