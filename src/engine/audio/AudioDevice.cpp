#include "engine/audio/AudioDevice.h"

#include "engine/audio/synth/Score.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : handles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice()
{
    if (handles->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles->context);
    }
    if (handles->device)
        alcCloseDevice(handles->device);
}

std::unique_ptr<AudioDevice> AudioDevice::open(bool loopback)
{
    // The limiter keeps many loud sounds at once from clipping.
    std::vector<ALCint> attributes{ALC_FREQUENCY, synth::sampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback)
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.push_back(0);

    auto opened = std::make_unique<AudioDevice>();
    opened->loopback = loopback;
    auto& [device, context] = *opened->handles;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context || !alcMakeContextCurrent(context))
        return nullptr;
    // The engine works out how sounds fade with distance.
    alDistanceModel(AL_NONE);
    return opened;
}

std::vector<float> AudioDevice::pull(double seconds)
{
    if (!loopback)
        return {};
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * synth::sampleRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

bool hasArrived(const PendingBuffer& buffer)
{
    return buffer.valid() && buffer.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

AudioBuffer::AudioBuffer(const std::vector<float>& samples, int channels)
{
    std::vector<ALshort> packed(samples.size());
    std::ranges::transform(samples, packed.begin(), [](float sample) { return static_cast<ALshort>(sample * 32767); });
    alGenBuffers(1, &name);
    alBufferData(name, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, packed.data(),
                 static_cast<ALsizei>(packed.size() * sizeof(ALshort)), synth::sampleRate);
}

AudioBuffer::~AudioBuffer()
{
    alDeleteBuffers(1, &name);
}

} // namespace engine
