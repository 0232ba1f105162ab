/*
 * Turns a score into samples, block by block: notes that are due become tones, the tones are
 * summed into two sides, the room works on both, and each sample then loses its offset and is
 * faded. Position, next note, tones and offsets stay in the object between calls, so a render
 * carries on where the last one stopped. Whole scores are made the same way, a seamless one from
 * its second round.
 */
#include "engine/audio/synth/Synthesiser.h"

namespace engine::synth {
namespace {

// Removes what lies below about 20 Hz.
constexpr float offsetFollow = 0.003f;
constexpr float endFadeBlocks = 24;
constexpr std::int64_t seamBlocks = 32;
constexpr float limiterKnee = 0.7f;
constexpr float limiterRange = 0.25f;

// Bends the rare peaks of a song, which cannot be measured before it is played.
float limited(float sample)
{
    // Leaves samples up to 0.7 alone and squeezes the rest, so that none gets past 0.95: a sample
    // of 1 has an excess of 0.3 and comes out at about 0.91.
    const float excess = std::abs(sample) - limiterKnee;
    return excess <= 0 ? sample : std::copysign(limiterKnee + limiterRange * std::tanh(excess / limiterRange), sample);
}

// The second time round, when the first has filled filters and room. What follows it is blended into its start.
std::vector<float> renderLoop(Synthesiser& synthesiser, std::int64_t blocks)
{
    synthesiser.render(blocks, true);
    std::vector<float> samples = synthesiser.render(blocks, true);
    // These samples directly follow the last one of the second round, so a start that begins with
    // them joins on to the end without a jump.
    const std::vector<float> after = synthesiser.render(std::min(blocks, seamBlocks), true);
    for (std::size_t i = 0; i < after.size(); ++i)
        samples[i] = lerp(after[i], samples[i], static_cast<float>(i) / static_cast<float>(after.size()));
    return samples;
}

void normalise(std::vector<float>& samples, float level)
{
    // Keeps a silent score from being divided by zero.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= level / peak;
}

} // namespace

// The room reads the member because `played` has been moved from by then, so `score` has to stay
// declared before `room`.
Synthesiser::Synthesiser(std::shared_ptr<const Score> played, double startSeconds)
    : score(std::move(played)), room(score->echo, score->reverb), position(blocksIn(startSeconds))
{
    // Notes that should still be held are struck late; the others have passed.
    for (; nextNote < score->notes.size() && blocksIn(score->notes[nextNote].start) < position; ++nextNote)
        if (const Note& note = score->notes[nextNote];
            note.layer->sustain > 0 && note.start + note.length / 2 > startSeconds)
            tones.emplace_back(note, score->blocks);
}

std::vector<float> Synthesiser::renderWhole(const std::shared_ptr<const Score>& score)
{
    Synthesiser synthesiser(score);
    std::vector<float> samples =
        score->seamless ? renderLoop(synthesiser, score->blocks) : synthesiser.render(score->blocks, false);
    if (!score->song)
        normalise(samples, score->level);
    return samples;
}

std::vector<float> Synthesiser::render(std::int64_t blocks, bool loop)
{
    std::vector<float> output;
    output.reserve(static_cast<std::size_t>(blocks * blockFrames * score->channels()));
    for (; blocks > 0; --blocks, ++position) {
        if (position >= score->blocks) {
            if (!loop)
                break;
            // The tones are left alone here, and `repeating` makes startNotes pass over drones,
            // which would otherwise be struck anew in every round.
            position = 0;
            nextNote = 0;
            repeating = true;
        }
        startNotes();
        renderBlock(output, loop);
    }
    return output;
}

void Synthesiser::startNotes()
{
    // Stops at the first note that is not due yet, so the notes must be in the order of their
    // starts.
    for (; nextNote < score->notes.size() && blocksIn(score->notes[nextNote].start) <= position; ++nextNote)
        if (const Note& note = score->notes[nextNote]; !(repeating && note.isDrone()))
            tones.emplace_back(note, score->blocks);
}

void Synthesiser::renderBlock(std::vector<float>& output, bool loop)
{
    std::array<Block, 2> sides{};
    for (Tone& tone : tones)
        tone.addTo(sides[0], sides[1]);
    std::erase_if(tones, [](const Tone& tone) { return tone.isOver(); });
    room.process(sides[0], sides[1]);

    const auto blocksLeft = static_cast<float>(score->blocks - position);
    for (int i = 0; i < blockFrames; ++i) {
        // Reaches zero on the very last frame: with one block left it runs from about 1/24 down to
        // 0.
        const float fade = loop ? 1 : clamp01((blocksLeft - static_cast<float>(i + 1) / blockFrames) / endFadeBlocks);
        const auto finished = [&](float sample, float& offset) {
            // A running mean of the signal. The tiny constant keeps it from sinking into denormal
            // numbers during silence, which are slow to compute with.
            offset += (sample - offset) * offsetFollow + 1e-15f;
            return (sample - offset) * fade;
        };
        if (score->song) {
            output.push_back(limited(finished(sides[0][i], offsets[0]) * score->level));
            output.push_back(limited(finished(sides[1][i], offsets[1]) * score->level));
        } else {
            output.push_back(finished(sides[0][i] + sides[1][i], offsets[0]));
        }
    }
}

} // namespace engine::synth
