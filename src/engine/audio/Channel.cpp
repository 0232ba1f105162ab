#include "engine/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

constexpr float easeSeconds = 0.04f;
// A sound that comes no later than this, because it was still being made, is played from its start.
constexpr double forgivenDelay = 0.12;
// Six seconds of a song are kept ready: enough to play through the loading of a scene.
constexpr double pieceSeconds = 0.25;
constexpr std::size_t piecesAhead = 24;
// Within this distance a sound surrounds the ear rather than jumping from side to side.
constexpr float sourceRadius = 1.5f;

double startOf(const Playback& playback)
{
    return playback.position > forgivenDelay ? playback.position : 0;
}

// None once the song is over.
std::shared_ptr<AudioBuffer> makePiece(synth::Synthesiser& synthesiser, bool loop)
{
    const std::vector<float> samples = synthesiser.render(synth::blocksIn(pieceSeconds), loop);
    return samples.empty() ? nullptr : std::make_shared<AudioBuffer>(samples, 2);
}

int sourceValue(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Channel::Channel(const Playback& playback) : wanted(playback), presence(startOf(playback) > 0 ? 0 : 1)
{
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SOURCE_RADIUS, sourceRadius);
}

Channel::Channel(std::shared_ptr<AudioBuffer> sound, bool seamless, const Playback& playback) : Channel(playback)
{
    if (seamless)
        presence = 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->id()));
    buffers.push_back(std::move(sound));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startOf(playback)));
    apply();
    alSourcePlay(source);
}

Channel::Channel(const std::shared_ptr<const synth::Score>& song, std::launch synthesis, const Playback& playback)
    : Channel(playback)
{
    synthesiser = std::make_unique<synth::Synthesiser>(song, startOf(playback));
    launch = synthesis;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel()
{
    alDeleteSources(1, &source);
}

void Channel::keep(const Playback& playback)
{
    wanted = playback;
    kept = true;
}

void Channel::update(float seconds)
{
    const float change = seconds / easeSeconds;
    if (!kept && presence > 0)
        presence = std::max(0.f, presence - change);
    else if (!kept)
        presence -= change;
    apply();
    if (kept) {
        presence = clamp01(presence + change);
        if (synthesiser)
            stream();
    }
    kept = false;
}

bool Channel::isSpent() const
{
    return presence <= -1 && (!nextPiece.valid() || hasArrived(nextPiece));
}

void Channel::apply() const
{
    alSourcef(source, AL_GAIN, wanted.gain * clamp01(presence));
    alSourcef(source, AL_PITCH, wanted.pitch);
    // OpenAL looks down -z.
    alSource3f(source, AL_POSITION, wanted.offset.x, wanted.offset.y, -wanted.offset.z);
    alSourcei(source, AL_LOOPING, wanted.loop && !synthesiser);
}

void Channel::stream()
{
    // Asked first: a source that runs dry just after its played pieces were counted would play them again.
    const bool silent = sourceValue(source, AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = sourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        buffers.pop_front();
    }
    if (hasArrived(nextPiece)) {
        std::shared_ptr<AudioBuffer> piece = nextPiece.get();
        songEnded = !piece;
        if (piece) {
            const ALuint buffer = buffers.emplace_back(std::move(piece))->id();
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }
    if (!nextPiece.valid() && buffers.size() < piecesAhead && (!songEnded || wanted.loop))
        nextPiece = std::async(launch, makePiece, std::ref(*synthesiser), wanted.loop);
    if (silent && !buffers.empty())
        alSourcePlay(source);
}

} // namespace engine
