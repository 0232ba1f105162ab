/*
 * Writes a song out as one flat list of timed notes. The form names sections, each section lays
 * patterns of its tracks over its chords, and each strike becomes a note for every pitch and every
 * layer of the instrument. Positions are counted in beats and turned into seconds only when a note
 * is made. The current chords and the section's start are shared state: they must be set before
 * patterns are added, and the start moves on only afterwards.
 */
#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/content/Asset.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

namespace engine::synth {
namespace {

// Leaves room for a handful of tracks at gain 1.
constexpr float songHeadroom = 0.12f;
constexpr float softHitGain = 0.45f;
// No two notes are struck quite alike.
constexpr float softestTouch = 0.82f;

// The layers that sound for each note of a track. Songs share them.
struct Instrument : AssetBase {
    static constexpr std::string_view folder = "instruments";

    // Layers are read without further keys, so an instrument's layer cannot have the notes, repeat
    // or scatter of a sound. The notes of a score point to these layers rather than copying them.
    static Asset<Instrument> fromContent(const Node& recipe)
    {
        recipe.allowKeys({"layers"});
        auto instrument = Asset<Instrument>::make();
        for (const Node& layer : recipe.require("layers").items())
            instrument->layers.push_back(std::make_shared<Layer>(readLayer(layer)));
        return instrument;
    }

    std::vector<std::shared_ptr<const Layer>> layers;
};

const RegisteredAsset<Instrument> registered;

// How a track plays, without what it plays: its notes key is allowed here but read by addSection,
// as a section may bring other notes for the track.
struct Track {
    explicit Track(const Node& recipe)
    {
        recipe.allowKeys({"instrument", "notes", "step", "octave", "gain", "pan", "spread"});
        instrument = Asset<Instrument>::from(recipe.require("instrument"));
        step = readNumber(recipe["step"], {0.05f, 64}, 1);
        // Places chords and their tones only; a note such as C4 names its own octave.
        octave = roundToInt(readNumber(recipe["octave"], {0, 8}, 4));
        gain = readNumber(recipe["gain"], {0, 10}, 1);
        pan = readNumber(recipe["pan"], {-1, 1});
        spread = readNumber(recipe["spread"], {0, 1});
    }

    Asset<Instrument> instrument;
    // In beats.
    float step;
    int octave;
    float gain;
    float pan;
    float spread;
};

// The entry of `table` that `name` asks for.
const Node& entryNamed(const Node& table, const Node& name, std::string_view what)
{
    // Gathered so that the message can be made from the names that do exist.
    std::vector<std::string> known;
    for (const Node::Entry& entry : table.entries())
        known.push_back(entry.key.text());
    if (!table.has(name.text()))
        name.fail(unknownName(what, name.text(), known));
    return table[name.text()];
}

// Writes out the sections in the order of the song's form.
class SongReader {
public:
    // A section named twice in the form is written out twice, with new random touches. After the
    // last one, sectionStart is the length of the song in beats, which is what a loop needs;
    // release and echo do not lengthen it.
    explicit SongReader(const Node& recipe)
        : tracks(recipe.require("tracks")), beat(60 / readNumber(recipe.require("tempo"), {20, 300})),
          chordBeats(readNumber(recipe["chordBeats"], {1, 64}, 4)),
          transposition(semitoneRatio(readNumber(recipe["transpose"], {-24, 24})))
    {
        score.song = true;
        score.level = songHeadroom * readNumber(recipe["gain"], {0, 10}, 1);
        readRoom(score, recipe, beat);
        for (const Node& name : recipe.require("form").items())
            addSection(entryNamed(recipe.require("sections"), name, "section"));
        if (score.notes.empty())
            recipe.fail("there is nothing to play");
        complete(score, recipe.get("loop", false) ? sectionStart * beat : 0);
    }

    Score score;

private:
    void addSection(const Node& section)
    {
        section.allowKeys({"chords", "play", "notes"});
        // Comes first because the number of chords gives the section's length, against which
        // patterns are checked.
        chords = readChords(section.require("chords"));
        for (const Node& name : section["play"].items()) {
            const Node& track = entryNamed(tracks, name, "track");
            addPattern(Track(track), track.require("notes"));
        }
        // These add to what is under "play" and do not replace it: a track named in both sounds
        // twice.
        for (const auto& [name, notes] : section["notes"].entries())
            addPattern(Track(entryNamed(tracks, name, "track")), notes);
        sectionStart += sectionBeats();
    }

    float sectionBeats() const { return chordBeats * static_cast<float>(chords.size()); }

    void addPattern(const Track& track, const Node& text)
    {
        const Pattern pattern = readPattern(text);
        const float beats = pattern.steps * track.step;
        // A pattern of 8 steps of 0.5 beats lasts 4 and fills a section of 16 four times. One of 6
        // beats would round to 3 times, or 18 beats, and is refused. The small tolerance lets
        // steps such as 0.3333 pass.
        const float times = std::round(sectionBeats() / beats);
        if (std::abs(times * beats - sectionBeats()) > 0.01f)
            text.fail(fmt::format("these {} beats do not go into a section of {}", beats, sectionBeats()));
        for (float time = 0; time < times; ++time)
            for (const Pattern::Strike& strike : pattern.strikes)
                addStrike(track, strike, time * beats + strike.step * track.step);
    }

    void addStrike(const Track& track, const Pattern::Strike& strike, float atBeat)
    {
        // The position counts from the section's start: with 4 beats to a chord, beat 9 falls in
        // the third. The small addition keeps a strike that rounding put just before a change from
        // getting the old chord, and the minimum keeps the index within the list. A held strike
        // keeps the chord it began with.
        const Chord& chord = chords[std::min(floorToInt(atBeat / chordBeats + 0.001f), countOf(chords) - 1)];
        const std::vector<float> pitches = pitchesOf(strike, chord, track.octave);
        const float accent = strike.kind == Pattern::Strike::Kind::softHit ? softHitGain : 1;
        for (const float pitch : pitches) {
            // Dividing by the root of the count keeps chords about as strong as single notes: each
            // of four tones gets half the gain.
            const float gain =
                track.gain * accent * random.range(softestTouch, 1.f) / std::sqrt(countOf(pitches) * 1.f);
            side = -side;
            // With a pan of 0.2 and a spread of 0.5, notes land by turns from -0.3 to 0 and from
            // 0.4 to 0.7. The tones of a chord are spread in this way too.
            const float pan = clamp(track.pan + side * track.spread * random.range(0.4f, 1.f), -1, 1);
            // Layers of one pitch share its gain and pan, so they are heard as one instrument, but
            // each gets its own seed. A layer's delay is in seconds and does not follow the tempo;
            // its length, if set, wins over that of the strike.
            for (const auto& layer : track.instrument->layers)
                score.notes.push_back({.layer = layer,
                                       .start = (sectionStart + atBeat) * beat + layer->delay,
                                       .length = layer->length > 0 ? layer->length : strike.steps * track.step * beat,
                                       .pitch = pitch,
                                       .gain = gain,
                                       .pan = pan,
                                       .seed = random.next()});
        }
    }

    std::vector<float> pitchesOf(const Pattern::Strike& strike, const Chord& chord, int octave) const
    {
        using Kind = Pattern::Strike::Kind;
        // A pitch of 1 leaves the layer at its own frequency, so drums do not follow the song's
        // transposition.
        if (strike.kind == Kind::hit || strike.kind == Kind::softHit)
            return {1};
        const int single = strike.kind == Kind::key ? strike.value : chord.key(strike.value, octave);
        std::vector<float> pitches;
        for (const int key : strike.kind == Kind::chord ? chord.voicing(octave) : std::vector{single})
            pitches.push_back(frequencyOf(key) * transposition);
        return pitches;
    }

    Node tracks;
    // In seconds.
    float beat;
    float chordBeats;
    float transposition;
    // Of the section being written; its start is in beats.
    std::vector<Chord> chords;
    float sectionStart = 0;
    // Notes are spread to the left and to the right by turns.
    float side = 1;
    RandomStream random;
};

} // namespace

Score readSong(const Node& recipe)
{
    recipe.allowKeys(
        {"tempo", "chordBeats", "transpose", "gain", "loop", "echo", "reverb", "tracks", "sections", "form"});
    return SongReader(recipe).score;
}

} // namespace engine::synth
