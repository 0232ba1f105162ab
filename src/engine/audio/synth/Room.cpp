#include "engine/audio/synth/Room.h"

namespace engine::synth {
namespace {

// In seconds, with no common measure, so that reflections never pile up.
constexpr std::array diffuserDelays{0.0047f, 0.0073f, 0.0127f};
constexpr std::array wallDelays{0.0297f, 0.0371f, 0.0437f, 0.0533f, 0.0619f, 0.0731f, 0.0839f, 0.0971f};
constexpr float diffusion = 0.6f;
constexpr float echoClarity = 0.45f;
constexpr float wallClarity = 0.6f;
// What lies below about 140 Hz stays dry; it would only turn to mud.
constexpr float bassFollow = 0.02f;
// Keeps dying feedback away from denormal numbers, which are very slow.
constexpr float noiseFloor = 1e-15f;
constexpr float inaudible = 0.01f;

} // namespace

Room::Delay::Delay(float seconds) : line(static_cast<std::size_t>(seconds * sampleRate) + 1) {}

void Room::Delay::write(float sample)
{
    line[at] = sample + noiseFloor;
    if (++at == line.size())
        at = 0;
}

Room::Room(EchoSettings echoSettings, ReverbSettings reverbSettings)
    : echo(echoSettings), reverb(reverbSettings), leftEcho(echo.delay), rightEcho(echo.delay)
{
    if (reverb.mix == 0)
        return;
    for (const float seconds : diffuserDelays)
        diffusers.emplace_back(seconds);
    for (const float seconds : wallDelays)
        walls.emplace_back(seconds).feedback = std::pow(0.001f, seconds / reverb.seconds);
}

float Room::tail(EchoSettings echo, ReverbSettings reverb)
{
    float echoes = 0;
    for (float level = echo.mix; level > inaudible; level *= echo.feedback)
        echoes += echo.delay;
    // By then a reverb has fallen by 42 of its 60 dB.
    return std::max(echoes, 0.7f * reverb.seconds);
}

void Room::process(Block& left, Block& right)
{
    for (int i = 0; i < blockFrames; ++i) {
        const float middle = (left[i] + right[i]) / 2;
        bass += (middle - bass) * bassFollow + noiseFloor;
        if (echo.mix > 0)
            addEcho(middle - bass, left[i], right[i]);
        if (reverb.mix > 0)
            addReverb((left[i] + right[i]) / 2 - bass, left[i], right[i]);
    }
}

void Room::addEcho(float send, float& left, float& right)
{
    const float fromLeft = leftEcho.read(echoClarity);
    const float fromRight = rightEcho.read(echoClarity);
    leftEcho.write(send + fromRight * echo.feedback);
    rightEcho.write(fromLeft * echo.feedback);
    left += echo.mix * (fromLeft + 0.3f * fromRight);
    right += echo.mix * (fromRight + 0.3f * fromLeft);
}

// A feedback delay network: each wall reflects into all the others.
void Room::addReverb(float send, float& left, float& right)
{
    for (Delay& diffuser : diffusers) {
        const float delayed = diffuser.read(1);
        const float inner = send + delayed * diffusion;
        diffuser.write(inner);
        send = delayed - inner * diffusion;
    }
    float sum = 0;
    for (Delay& wall : walls)
        sum += wall.read(wallClarity) * wall.feedback;
    const float reflected = sum * 2 / wallDelays.size();
    for (std::size_t i = 0; i < wallDelays.size(); ++i) {
        Delay& wall = walls[i];
        wall.write(wall.heard * wall.feedback - reflected + (i & 2 ? send : -send));
        (i & 1 ? left : right) += wall.heard * reverb.mix * (i & 4 ? 0.3f : -0.3f);
    }
}

} // namespace engine::synth
