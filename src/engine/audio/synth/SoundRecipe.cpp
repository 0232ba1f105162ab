/*
 * Builds a sound's notes layer by layer and then has complete set its length. A layer begins as
 * one model note, and each further stage copies the whole list made by the stage before: 3 notes
 * repeated 4 times and scattered 10 times make 120. Times are stretched exactly once, either in
 * the layer or where a step or delay is applied.
 */
#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/core/Random.h"

namespace engine::synth {
namespace {

// A sound is held in memory as a whole.
constexpr double longestSound = 30;
constexpr float quietestScattered = 0.35f;

// Rates of vibrato, tremolo and wah are left alone, so a longer sound does not wobble more slowly.
// A length of zero stays zero and keeps its meaning.
void stretchTimes(Layer& layer, float factor)
{
    for (float* time : {&layer.delay, &layer.length, &layer.attack, &layer.decay, &layer.release})
        *time *= factor;
}

// Each layer starts as one note, which `notes`, `repeat` and `scatter` multiply in turn.
class SoundReader {
public:
    // The loop is multiplied by stretch, which must therefore be declared before it. Left out, it
    // is zero and the sound ends by itself.
    explicit SoundReader(const Node& recipe)
        : stretch(readNumber(recipe["stretch"], {0.1f, 10}, 1)),
          transposition(semitoneRatio(readNumber(recipe["transpose"], {-48, 48}))),
          loop(readNumber(recipe["loop"], {0.1f, longestSound}) * stretch), random(recipe.get("seed", 0))
    {
        score.level = readNumber(recipe["level"], {0.01f, 0.95f}, 0.6f);
        readRoom(score, recipe, stretch);
        for (const Node& layer : recipe.require("layers").items())
            addLayer(layer);
        complete(score, loop);
        // Can only be checked after complete, which sets the blocks. It also catches a loop within
        // its limits that stretching made too long: 20 seconds stretched by 2 is refused.
        if (score.notes.empty() || score.blocks == 0 || score.seconds() > longestSound)
            recipe.fail("a sound needs a layer and lasts at most 30 seconds");
    }

    Score score;

private:
    using Notes = std::vector<Note>;

    void addLayer(const Node& recipe)
    {
        Layer layer = readLayer(recipe, {"notes", "step", "repeat", "scatter"});
        if (!layer.isNoise() && !recipe["pitch"] && !recipe["notes"])
            recipe.fail("this wave needs a 'pitch' or 'notes'");
        // With neither a length nor notes to give one, a layer sounds throughout. That needs a
        // loop to bound it, and copies of it would have no end either.
        const bool drone = layer.length == 0 && !recipe["notes"];
        if (drone && (loop == 0 || recipe["repeat"] || recipe["scatter"]))
            recipe.fail("this layer needs a 'length'");
        // Must come before the layer is copied into the shared one and before the model note takes
        // its delay and length.
        stretchTimes(layer, stretch);

        // The transposition also goes into the brightness, so the filters move along with the
        // pitch.
        const Note first{.layer = std::make_shared<Layer>(layer),
                         .start = layer.delay,
                         .length = drone ? infinity : layer.length,
                         .pitch = transposition,
                         .brightness = transposition};
        Notes notes = recipe["notes"] ? melody(first, recipe) : Notes{first};
        if (recipe["repeat"])
            notes = repeated(notes, recipe["repeat"]);
        if (recipe["scatter"])
            notes = scattered(notes, recipe["scatter"]);
        for (Note& note : notes) {
            // Given last, so that copies made from one note still get a seed each.
            note.seed = random.next();
            score.notes.push_back(note);
        }
    }

    Notes melody(const Note& model, const Node& recipe) const
    {
        using enum Pattern::Strike::Kind;
        const float step = readNumber(recipe["step"], {0, 10}, 0.1f) * stretch;
        Notes notes;
        for (const Pattern::Strike& strike : readPattern(recipe["notes"]).strikes) {
            if (strike.kind != key)
                recipe["notes"].fail("a sound has no chords or drums: name each note, as in C4");
            Note& note = notes.emplace_back(model);
            // A step of zero starts all notes together, which is how a sound can play a chord.
            // Strikes then last zero seconds, so the layer must bring a length.
            note.start += strike.step * step;
            note.pitch *= frequencyOf(strike.value);
            if (note.length == 0)
                note.length = strike.steps * step;
            if (note.length == 0)
                recipe.fail("this layer needs a 'length'");
        }
        return notes;
    }

    Notes repeated(const Notes& model, const Node& list) const
    {
        const auto numbers = readNumbers(list, "[count, interval, loss, semitones]",
                                         {{1, 200}, {0, longestSound}, {-1, 1}, {-24, 24}}, 2);
        Notes notes;
        // The count includes the first, unchanged playing. A loss of 0.2 gives gains of 1, 0.8 and
        // 0.64; a negative loss makes each copy louder.
        for (float i = 0; i < numbers[0]; ++i)
            addCopy(notes, model, i * numbers[1], std::pow(1 - numbers[2], i), i * numbers[3]);
        return notes;
    }

    // Each falls somewhere in its own share of the time, so that they neither bunch nor leave long gaps.
    Notes scattered(const Notes& model, const Node& list)
    {
        const auto numbers =
            readNumbers(list, "[count, seconds, semitones, loss]", {{1, 1000}, {0, longestSound}, {0, 36}, {0, 1}}, 2);
        Notes notes;
        for (float i = 0; i < numbers[0]; ++i) {
            // With 4 copies over 2 seconds, each gets half a second of its own to fall in. The
            // same progress drives the loss, so later copies are quieter on the whole.
            const float progress = (i + random.value()) / numbers[0];
            const float gain = random.range(quietestScattered, 1.f) * (1 - numbers[3] * progress);
            addCopy(notes, model, progress * numbers[1], gain, random.range(-numbers[2], numbers[2]));
        }
        return notes;
    }

    void addCopy(Notes& notes, const Notes& model, float delay, float gain, float semitones) const
    {
        for (Note note : model) {
            // The note's own start is stretched already; the delay comes straight from the recipe
            // and is not.
            note.start += delay * stretch;
            note.gain *= gain;
            note.pitch *= semitoneRatio(semitones);
            note.brightness *= semitoneRatio(semitones);
            notes.push_back(note);
        }
    }

    float stretch;
    float transposition;
    float loop;
    RandomStream random;
};

} // namespace

Score readSound(const Node& recipe)
{
    recipe.allowKeys({"layers", "level", "loop", "echo", "reverb", "transpose", "stretch", "seed"});
    return SoundReader(recipe).score;
}

} // namespace engine::synth
