#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Recipe.h"

namespace engine {

static const RegisteredAsset<AudioClip> registered;

Asset<AudioClip> AudioClip::fromContent(const Node& recipe)
{
    auto clip = Asset<AudioClip>::make();
    clip->written =
        std::make_shared<synth::Score>(recipe.has("tempo") ? synth::readSong(recipe) : synth::readSound(recipe));
    AudioSystem::prepare(*clip);
    return clip;
}

float AudioClip::length() const
{
    return static_cast<float>(written->seconds());
}

} // namespace engine
