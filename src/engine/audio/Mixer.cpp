#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr std::size_t mostChannels = 96;
constexpr float faintestGain = 0.001f;
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8;

std::shared_ptr<AudioBuffer> makeSound(const Mixer::SharedScore& score)
{
    return std::make_shared<AudioBuffer>(synth::Synthesiser::renderWhole(score), 1);
}

} // namespace

void Mixer::prepare(const SharedScore& score)
{
    if (!score->song && device->synthesis() == std::launch::async)
        toPrepare.push_back(score);
}

void Mixer::play(std::uint64_t voice, const SharedScore& score, Playback playback)
{
    if (!(playback.gain > faintestGain && playback.pitch > lowestPitch))
        return;
    playback.pitch = std::min(playback.pitch, highestPitch);
    if (const auto found = channels.find(voice); found != channels.end())
        found->second.keep(playback);
    else if (score->song)
        channels.try_emplace(voice, score, device->synthesis(), playback);
    else if (auto buffer = bufferOf(score); buffer && channels.size() < mostChannels)
        channels.try_emplace(voice, std::move(buffer), score->seamless, playback);
}

void Mixer::finishFrame(float seconds)
{
    for (auto& [voice, channel] : channels)
        channel.update(seconds);
    std::erase_if(channels, [](const auto& entry) { return entry.second.isSpent(); });

    // One at a time, so that a sound that is wanted at once never waits behind them.
    while (!toPrepare.empty() && bufferOf(toPrepare.front()))
        toPrepare.pop_front();
    std::erase_if(sounds, [](const auto& entry) { return entry.first.use_count() == 1; });
}

std::shared_ptr<AudioBuffer> Mixer::bufferOf(const SharedScore& score)
{
    Sound& sound = sounds[score];
    if (!sound.buffer && !sound.pending.valid())
        sound.pending = std::async(device->synthesis(), makeSound, score);
    if (hasArrived(sound.pending))
        sound.buffer = sound.pending.get();
    return sound.buffer;
}

} // namespace engine
