#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

const Registered<AudioSource, AudioListener> registered;

// Beyond this the oldest gives way, so that a sound asked for in every frame cannot take all the channels.
constexpr std::size_t mostOneShots = 12;

std::vector<Ref<AudioListener>> listeners;

} // namespace

void AudioSource::describe(Type<AudioSource>& type)
{
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("spatial", &AudioSource::spatial)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .message("play", &AudioSource::play)
        .message("playOneShot", &AudioSource::playClipOnce)
        .message("pause", &AudioSource::pause)
        .message("resume", &AudioSource::resume)
        .message("stop", &AudioSource::stop)
        .message("setVolume", &AudioSource::setVolume)
        .message("setPitch", &AudioSource::setPitch);
}

void AudioSource::play()
{
    if (!canPlay())
        return;
    const float from = cue;
    stopClip();
    paused = false;
    if (clip)
        clipVoice = startVoice(clip, 1, from);
}

void AudioSource::pause()
{
    paused = hasVoices();
}

void AudioSource::resume()
{
    paused = false;
}

void AudioSource::stop()
{
    stopClip();
    oneShots.clear();
    paused = false;
}

void AudioSource::stopClip()
{
    clipVoice.reset();
    cue = 0;
    paused = paused && hasVoices();
}

void AudioSource::playOneShot(const Asset<AudioClip>& sound, float volumeScale)
{
    if (!sound || !canPlay())
        return;
    if (oneShots.size() == mostOneShots)
        oneShots.erase(oneShots.begin());
    oneShots.push_back(startVoice(sound, volumeScale, 0));
}

bool AudioSource::isPlaying() const
{
    return !paused && hasVoices();
}

float AudioSource::time() const
{
    return clipVoice ? static_cast<float>(clipVoice->position) : cue;
}

void AudioSource::setTime(float seconds)
{
    cue = clamp(seconds, 0, clip ? clip->length() : infinity);
    if (clipVoice)
        clipVoice = startVoice(clipVoice->clip, 1, cue);
}

void AudioSource::onEnable()
{
    if (playOnEnable)
        play();
}

void AudioSource::onDisable()
{
    stop();
}

std::vector<Ref<AudioSource>>& AudioSource::sounding()
{
    static std::vector<Ref<AudioSource>> sources;
    return sources;
}

std::vector<std::string> AudioSource::soundingClips()
{
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : sounding()) {
        if (!source || !source->canPlay() || source->paused)
            continue;
        if (source->clipVoice)
            names.push_back(source->clipVoice->clip->name);
        for (const Voice& voice : source->oneShots)
            names.push_back(voice.clip->name);
    }
    return names;
}

AudioSource::Voice AudioSource::startVoice(const Asset<AudioClip>& sound, float volumeScale, double position)
{
    static std::uint64_t lastId = 0;
    if (std::ranges::find(sounding(), Ref(this)) == sounding().end())
        sounding().emplace_back(this);
    return {sound, volumeScale, position, ++lastId, Time::frame()};
}

void AudioSource::advance()
{
    if (paused)
        return;
    const auto moveOn = [&](Voice& voice) {
        if (voice.startFrame != Time::frame())
            voice.position += Time::realDelta() * clamp(pitch, 0, infinity);
    };
    const auto isOver = [](const Voice& voice) { return voice.position >= voice.clip->length(); };
    std::ranges::for_each(oneShots, moveOn);
    std::erase_if(oneShots, isOver);
    if (!clipVoice)
        return;
    cue = 0;
    moveOn(*clipVoice);
    if (!isOver(*clipVoice))
        return;
    if (loop)
        clipVoice->position = std::fmod(clipVoice->position, clipVoice->clip->length());
    else
        clipVoice.reset();
}

Ref<SceneObject> AudioListener::ear()
{
    if (!listeners.empty())
        return listeners.back()->object();
    const Ref<Camera> camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

void AudioListener::onEnable()
{
    listeners.emplace_back(this);
}

void AudioListener::onDisable()
{
    std::erase(listeners, Ref(this));
}

} // namespace engine
