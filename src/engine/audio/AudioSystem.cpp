#include "engine/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Mixer* runningMixer = nullptr;

float falloff(const AudioSource& source, float distance)
{
    if (distance >= source.maxDistance)
        return 0;
    const float nearness = 1 - inverseLerp(source.minDistance, source.maxDistance, distance);
    return nearness * nearness;
}

} // namespace

AudioSystem::AudioSystem()
{
    const Settings::Sound mode = Engine::settings().sound;
    if (mode == Settings::Sound::none)
        return;
    if (auto device = AudioDevice::open(mode == Settings::Sound::loopback))
        mixer = std::make_unique<Mixer>(std::move(device));
    else
        Log::info("There is no sound device; running without sound.");
    runningMixer = mixer.get();
}

AudioSystem::~AudioSystem()
{
    runningMixer = nullptr;
}

void AudioSystem::update()
{
    std::erase_if(AudioSource::sounding(), [](const auto& source) { return !source || !source->hasVoices(); });
    for (const Ref<AudioSource>& source : AudioSource::sounding()) {
        source->advance();
        if (mixer && source->isPlaying())
            sound(*source);
    }
    if (mixer)
        mixer->finishFrame(Time::realDelta());
}

void AudioSystem::sound(const AudioSource& source)
{
    float gain = source.mute ? 0 : clamp01(source.volume);
    Vec3 offset;
    if (const Ref<SceneObject> ear = source.spatial ? AudioListener::ear() : nullptr) {
        offset = ear->directionToLocal(source.object().position() - ear->position());
        gain *= falloff(source, offset.length());
    }
    const auto play = [&](const AudioSource::Voice& voice, bool loop) {
        mixer->play(voice.id, voice.clip->score(), {voice.position, gain * voice.volume, source.pitch, offset, loop});
    };
    if (source.clipVoice)
        play(*source.clipVoice, source.loop);
    for (const AudioSource::Voice& voice : source.oneShots)
        play(voice, false);
}

void AudioSystem::prepare(const AudioClip& clip)
{
    if (runningMixer)
        runningMixer->prepare(clip.score());
}

std::vector<float> AudioSystem::pullLoopback(double seconds)
{
    return runningMixer ? runningMixer->pull(seconds) : std::vector<float>{};
}

} // namespace engine
