/*
 * Makes the sound of one note, a block at a time, and adds it to the two sides. Waves or noise
 * come first, then drive, then the filters, then loudness and panning. Pitch, filter frequencies
 * and loudness are worked out once per block from the age, which `elapsed` counts in blocks.
 * Phases, noise and filter memories live on from block to block, so the blocks join without clicks
 * and have to be asked for in order.
 */
#include "engine/audio/synth/Tone.h"

#include <utility>

namespace engine::synth {
namespace {

constexpr float wholeTurn = 4294967296.f;
// Stays below half the sample rate, where the tangent in Filter::run would shoot up to infinity.
constexpr float highestFrequency = sampleRate * 0.45f;
// A decay ends at e^-5, about -43 dB.
constexpr float decayDepth = 5;

std::uint32_t toPhase(float turns)
{
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(turns * wholeTurn));
}

// -1..1
float toSigned(std::uint32_t bits)
{
    return static_cast<float>(static_cast<std::int32_t>(bits)) * (2 / wholeTurn);
}

// The quarter turn added makes it start like a sine: 0 at phase 0, 1 after a quarter, 0 after a
// half and -1 after three quarters.
float triangle(std::uint32_t phase)
{
    return 2 * std::abs(toSigned(phase + 0x40000000u)) - 1;
}

// The triangle folds the phase into -1..1, where an odd polynomial comes close to the sine of a
// quarter turn times x. At x = 1 it gives 1.0001.
float sine(std::uint32_t phase)
{
    const float x = triangle(phase);
    return x * (1.5706268f + x * x * (-0.6432292f + x * x * 0.0727102f));
}

// The jump is rounded off over one sample on either side; a sharp one would alias.
float saw(std::uint32_t phase, float turnsPerFrame)
{
    const float ramp = toSigned(phase);
    // The ramp covers 2 per turn, so 2 * turnsPerFrame is one sample's worth of it. Nearness is 1
    // right at the jump and 0 one sample away, which brings both sides of the jump to zero.
    const float nearness = std::max(0.f, 1 - (1 - std::abs(ramp)) / (2 * turnsPerFrame));
    return ramp - std::copysign(nearness * nearness, ramp);
}

template <class Shape>
void addWave(Block& samples, std::uint32_t& phase, std::uint32_t step, const std::uint32_t* bends, Shape shape)
{
    // Bends shift only the place that is read, not the stored phase, so modulation cannot pile up
    // into a drift in pitch.
    const std::uint32_t first = phase;
    for (std::uint32_t i = 0; i < blockFrames; ++i)
        samples.data()[i] += shape(first + i * step + bends[i]);
    phase += blockFrames * step;
}

} // namespace

float Sweep::at(float progress) const
{
    // With a single point, size() - 2 below would wrap round.
    if (points.size() == 1)
        return points.front();
    // Moves by equal ratios, as pitch is heard: halfway from 200 to 800 is 400. The points must
    // therefore not be zero. At progress 1 the index stays on the last pair and the exponent
    // becomes 1, which gives the last point.
    const float place = progress * static_cast<float>(points.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

Tone::Tone(const Note& played, std::int64_t loopBlocks) : note(&played), layer(played.layer.get()), period(loopBlocks)
{
    // Detuned copies that start in step would open every note with the same swell.
    phases[1] = note->seed;
    phases[2] = note->seed * 31;
}

void Tone::addTo(Block& left, Block& right)
{
    Block samples{};
    if (layer->isNoise())
        hiss(samples);
    else
        oscillate(samples);
    // Lifts quiet samples more than loud ones and leaves 1 at 1: with a drive of 3, 0.5 becomes
    // 0.8.
    if (layer->drive > 0)
        for (float& sample : samples)
            sample = sample * (1 + layer->drive) / (1 + layer->drive * std::abs(sample));
    filter(samples);

    // Sound and filters above belong to the start of the block, the loudness here to its end.
    // Ramping from the previous value avoids a step at each block, and the first block rises from
    // zero.
    ++elapsed;
    const float from = std::exchange(lastLoudness, loudness());
    const float slope = (lastLoudness - from) / blockFrames;
    // The squares of both sides add up to 2 wherever the note is panned, which keeps its power
    // even. The pan has to lie within -1..1.
    const float toLeft = std::sqrt(1 - note->pan);
    const float toRight = std::sqrt(1 + note->pan);
    for (int i = 0; i < blockFrames; ++i) {
        const float sample = samples[i] * (from + slope * static_cast<float>(i));
        left[i] += sample * toLeft;
        right[i] += sample * toRight;
    }
}

// For a drone, the nearest frequency with a whole number of cycles in the loop.
float Tone::fitted(float frequency) const
{
    if (!note->isDrone())
        return frequency;
    // In a loop of 4 seconds, 440.1 Hz would make 1760.4 cycles; 1760 of them give 440 Hz. At
    // least one cycle is kept, or a slow wobble would round to none and stand still.
    const auto seconds = static_cast<float>(static_cast<double>(period) * blockSeconds);
    return std::max(1.f, std::round(frequency * seconds)) / seconds;
}

float Tone::swing(const Wobble& wobble) const
{
    if (wobble.depth == 0)
        return 0;
    // The whole turns are taken off in double precision, before the cast to float, so that a
    // long-held tone does not wobble in steps.
    return wobble.depth * sine(toPhase(static_cast<float>(std::fmod(age() * fitted(wobble.rate), 1))));
}

float Tone::loudness() const
{
    const auto time = static_cast<float>(age());
    const float decay = layer->decay > 0 ? layer->decay : note->length;
    const float body = lerp(layer->sustain, 1, std::exp(-decayDepth * std::max(0.f, time - layer->attack) / decay));
    // Squared below, so halfway through the release a quarter is left. It reaches zero at the age
    // where isOver() turns true, so removing the tone makes no click.
    const float remaining = 1 - clamp01((time - note->length) / layer->release);
    // Only ever takes loudness away: a depth of 0.4 swings between about 0.6 and 1.
    const float tremolo = 1 - (layer->tremolo.depth - swing(layer->tremolo)) / 2;
    return note->gain * layer->gain * smoothStep(0, 1, time / layer->attack) * body * remaining * remaining * tremolo;
}

void Tone::oscillate(Block& samples)
{
    const float frequency = layer->pitch.at(progress()) * note->pitch;
    // Linear, so that a whole cycle of it leaves the phase where it would have been.
    const float vibrato = 1 + swing(layer->vibrato) * (semitoneRatio(1) - 1);
    const auto turnsPerFrame = [&](float ratio) {
        return clamp(fitted(frequency * ratio) * vibrato, 1, highestFrequency) / sampleRate;
    };

    std::uint32_t bends[blockFrames]{};
    if (layer->fmRatio > 0) {
        // The division turns radians into turns. The cube makes the depth fall quickly at first:
        // halfway through the note only an eighth of the way back to fmStart is left.
        const float depth = lerp(layer->fmEnd, layer->fmStart, std::pow(1 - progress(), 3.f)) / (2 * pi);
        const std::uint32_t step = toPhase(turnsPerFrame(layer->fmRatio));
        for (std::uint32_t& bend : bends) {
            bend = toPhase(depth * sine(modulatorPhase));
            modulatorPhase += step;
        }
    }

    const float spread = layer->detune > 0 ? semitoneRatio(layer->detune / 100) : 1;
    const std::array ratios{1.f, spread, 1 / spread};
    const int copies = layer->detune > 0 ? 3 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        const float turns = turnsPerFrame(ratios[copy]);
        // The copies drift against each other, so their powers add rather than their peaks: 0.49 +
        // 0.16 + 0.16 is 0.81, close to the 1 of a single copy.
        const float share = copies == 1 ? 1 : copy == 0 ? 0.7f : 0.4f;
        const auto add = [&](auto shape) {
            addWave(samples, phases[copy], toPhase(turns), bends, [&](std::uint32_t at) { return share * shape(at); });
        };
        // The last case takes a saw half a turn away from another, which leaves a square wave
        // between -1 and 1 with both its edges rounded.
        if (layer->wave == Layer::Wave::sine)
            add([](std::uint32_t at) { return sine(at); });
        else if (layer->wave == Layer::Wave::triangle)
            add([](std::uint32_t at) { return triangle(at); });
        else if (layer->wave == Layer::Wave::saw)
            add([=](std::uint32_t at) { return saw(at, turns); });
        else
            add([=](std::uint32_t at) { return saw(at, turns) - saw(at + 0x80000000u, turns); });
    }
}

void Tone::hiss(Block& samples)
{
    // Starting a drone's noise over with every loop makes it repeat. The lowest bit is set because
    // the shifts below would never get away from zero.
    if (elapsed == 0 || (note->isDrone() && elapsed % period == 0))
        noiseState = note->seed | 1;
    auto& [slow, middle, fast] = noiseMemory;
    for (float& sample : samples) {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        sample = toSigned(noiseState);
        if (layer->wave == Layer::Wave::pink) {
            // Three leaky sums a decade apart add up to a slope of about 3 dB an octave.
            slow += (sample - slow) * 0.004f;
            middle += (sample - middle) * 0.04f;
            fast += (sample - fast) * 0.4f;
            sample = 8 * slow + 2.5f * middle + 0.8f * fast + 0.1f * sample;
        } else if (layer->wave == Layer::Wave::brown) {
            // One leaky sum falls by about 6 dB an octave, and the factor makes up for the level
            // this costs.
            slow += (sample - slow) * 0.015f;
            sample = 10 * slow;
        }
    }
}

void Tone::filter(Block& samples)
{
    // The wah counts in octaves: a swing of 1 doubles the frequencies and one of -1 halves them.
    const float shift = note->brightness * std::exp2(swing(layer->wah));
    const auto run = [&](Filter& stage, Filter::Pass pass, const Sweep& sweep) {
        if (sweep)
            stage.run(samples, pass, sweep.at(progress()) * shift, layer->resonance);
    };
    run(lowpass, Filter::Pass::low, layer->lowpass);
    run(highpass, Filter::Pass::high, layer->highpass);
    run(bandpass, Filter::Pass::band, layer->bandpass);
}

void Tone::Filter::run(Block& samples, Pass pass, float frequency, float resonance)
{
    // The tangent makes up for the way a digital filter squeezes high frequencies, so the filter
    // sits exactly at the one asked for. `band` and `low` are the memories of two integrators;
    // `scale` solves their feedback within the same sample instead of one late, which is what
    // allows sweeping. The resonance must not be zero.
    const float tuning = std::tan(pi * clamp(frequency, 10, highestFrequency) / sampleRate);
    const float damping = 1 / resonance;
    const float scale = 1 / (1 + tuning * (tuning + damping));
    // A narrow band lets less through; this makes up for part of it.
    const float bandGain = std::sqrt(damping);
    for (float& sample : samples) {
        const float highOut = (sample - (damping + tuning) * band - low) * scale;
        const float bandOut = tuning * highOut + band;
        const float lowOut = tuning * bandOut + low;
        band = 2 * bandOut - band;
        low = 2 * lowOut - low;
        sample = pass == Pass::low ? lowOut : pass == Pass::high ? highOut : bandOut * bandGain;
    }
}

} // namespace engine::synth
