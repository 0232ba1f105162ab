/*
 * Makes up names and data types for scan records from word tables that are chosen by species. Both
 * public lookups go through vocabularyOf, and an empty table in its answer is the sign that
 * nothing can be drawn. `name` adds the suffix and the filter to what `stem` builds, while `stem`
 * and `dataType` return their words as drawn. The draws come from the global generator, so their
 * number and order are part of the result.
 */
#include "planet/names/scanNames.h"

#include "planet/names/syllables.h"

using namespace syllables;

namespace {

constexpr std::string_view livingWords[] = {"Young",   "Weathered", "Old",    "Injured", "Sturdy",
                                            "Healthy", "Diseased",  "Strong", "Weak",    "Fragile"};
constexpr std::string_view mineralWords[] = {"Hardened", "Soft",   "Brittle",   "Damaged", "Weathered", "Worn",
                                             "Polished", "Eroded", "Malleable", "Ancient", "Pristine"};
constexpr std::string_view techWords[] = {"Rusty", "Broken",  "Corroded", "Pristine", "Dusty",   "Durable",
                                          "Shiny", "Damaged", "Wrecked",  "Working",  "Outdated"};
// One empty word rather than an empty table, so that pick has an entry to draw.
constexpr std::string_view noWord[] = {""};
constexpr std::string_view techSuffixes[] = {"ator", "izer", "ioner", "order", "one", "raph", "itor", "bot"};

constexpr std::string_view animalData[] = {"Bone Density", "Blood Flow", "Aggression", "Instinct",    "Vision",
                                           "Cognition",    "Reflex",     "Joints",     "Respiration", "Survival",
                                           "Hardiness",    "Stress",     "Evolution"};
constexpr std::string_view floraData[] = {"Toxin",    "Cell Growth", "Cell Structure", "Nutrition", "Medicinal",
                                          "Sunlight", "Hardiness",   "Survival",       "Evolution", "Size"};
constexpr std::string_view mineralData[] = {"Structure",    "Rigidity", "Formation",  "Refraction",    "Heat Transfer",
                                            "Conductivity", "Erosion",  "Solubility", "Radioactivity", "Malleability"};
constexpr std::string_view insectData[] = {"Exoskeleton", "Protective",   "Instinct",    "Vision",
                                           "Cognition",   "Flexibility",  "Respiration", "Survival",
                                           "Nesting",     "Colonization", "Evolution",   "Reflex"};
constexpr std::string_view techData[] = {"Circuitry",  "Databasing",    "Storage",   "Durability",
                                         "Hydrolics",  "Processing",    "Rendering", "Power Consumption",
                                         "Efficiency", "Communications"};

struct Vocabulary {
    std::string_view species;
    // Empty for a species that gets no names.
    Table prefixes;
    Table dataTypes;
};

// Plant has data types but no prefixes: `name` returns the empty string for it, while `dataType`
// works as for Flora.
constexpr Vocabulary vocabularies[] = {
    {"Animal", livingWords, animalData}, {"Flora", livingWords, floraData},      {"Plant", {}, floraData},
    {"Insect", livingWords, insectData}, {"Mineral", mineralWords, mineralData}, {"Fossil", mineralWords, mineralData},
    {"Tech", techWords, techData}};

// The match is exact, including case. An unknown species yields a vocabulary with empty tables, so
// callers test the table they need and not a null.
Vocabulary vocabularyOf(std::string_view species)
{
    const auto found = std::ranges::find(vocabularies, species, &Vocabulary::species);
    return found == std::end(vocabularies) ? Vocabulary{} : *found;
}

} // namespace

std::string scanNames::name(std::string_view species)
{
    // Tested before anything is drawn, so a species without names leaves the generator untouched.
    if (vocabularyOf(species).prefixes.empty())
        return "";
    if (species != "Tech")
        return filterScanName(stem(species, Random::range(2, 4)));
    // Kept in a variable so that the draws of the stem come before that of the suffix. Within one
    // sum, C++ would leave the order of the two calls open.
    const std::string start = stem(species, 2);
    return filterScanName(start + pick(techSuffixes));
}

// Can also be called for a species without prefixes. It then draws the empty word, and the result
// starts with a space.
std::string scanNames::stem(std::string_view species, int syllableCount)
{
    // The table views a constant array, so it stays valid after the temporary vocabulary is gone.
    const Table prefixes = vocabularyOf(species).prefixes;
    std::string result = pick(prefixes.empty() ? Table(noWord) : prefixes) + " ";
    for (int i = 0; i < syllableCount; ++i) {
        const bool mayDouble = Random::range(1, 3) == 2;
        const bool cluster = Random::range(0, 3) == 0;
        // One word in three opens with a vowel, never with "y". This takes a draw of its own; the
        // one for `cluster` is made but has no effect on the first syllable.
        if (i == 0)
            result += toUpper(pick(Random::range(0, 3) == 0 ? vowels2 : consonants));
        else
            result += pick(cluster ? consonants2 : consonants);
        result += vowelRun(mayDouble, syllableCount);
        // The coin is tossed before the species is compared, so Tech uses up that draw as well,
        // though it gets the closing cluster either way.
        if (i == syllableCount - 1 && (Random::range(0, 2) == 0 || species == "Tech"))
            result += pick(consonants2);
    }
    return result;
}

std::string scanNames::dataType(std::string_view species, const SceneObject& owner)
{
    if (const Table types = vocabularyOf(species).dataTypes; !types.empty())
        return pick(types);
    Log::warning("{} was not able to determine a species. Species set to: {}", owner.name(), species);
    return "";
}
