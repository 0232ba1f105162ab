#pragma once

#include <future>
#include <memory>
#include <vector>

namespace engine {

// The OpenAL device with its context, which is current for as long as this lives.
class AudioDevice {
public:
    // None when there is no such device. A loopback device mixes into memory, and only when it is pulled.
    static std::unique_ptr<AudioDevice> open(bool loopback);

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    std::vector<float> pull(double seconds);

    // Synthesis runs beside the game. For a loopback device it runs in line, so that every run mixes the same.
    std::launch synthesis() const { return loopback ? std::launch::deferred : std::launch::async; }

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    bool loopback = false;
};

// Samples in the device's keeping. Any thread can make one; it must outlive its use by a source.
class AudioBuffer {
public:
    AudioBuffer(const std::vector<float>& samples, int channels);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    unsigned id() const { return name; }

private:
    unsigned name = 0;
};

using PendingBuffer = std::future<std::shared_ptr<AudioBuffer>>;

// Whether it can be taken without waiting for another thread.
bool hasArrived(const PendingBuffer& buffer);

} // namespace engine
