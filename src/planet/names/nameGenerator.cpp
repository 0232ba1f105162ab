/*
 * Builds place names from random syllables and types a planet's name, temperature and pressure
 * into three texts. getPlanetName, getSystemName and setupName first replace the list of numerals
 * and then generate, because the ending is picked from that list. Their results go into static
 * fields, which all instances share. For the panel, setupPlanetInfo loads the saved values and
 * starts a routine that waits and then starts one typing routine for each text.
 */
#include "planet/names/nameGenerator.h"

#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/syllables.h"

using namespace syllables;

namespace {

const Registered<nameGenerator> registered;

// Seconds.
constexpr float panelDelay = 6;
constexpr float holdTime = 4;
constexpr float letterTime = 0.02f;

std::string temperatureLine(long degrees)
{
    return fmt::format("Temperature: {} Degrees", degrees);
}

std::string pressureLine(long percent)
{
    return fmt::format("Pressure: {}%", percent);
}

} // namespace

void nameGenerator::describe(Type<nameGenerator>& type)
{
    type.field("nameText", &nameGenerator::nameText)
        .field("tempText", &nameGenerator::tempText)
        .field("pressureText", &nameGenerator::pressureText)
        .message("setupName", &nameGenerator::setupName)
        .message("setupPlanetInfo", &nameGenerator::setupPlanetInfo);
}

std::string nameGenerator::getPlanetName()
{
    numerals = {""};
    return planetName = generateName(Random::range(2, 4));
}

std::string nameGenerator::getSystemName()
{
    // The leading space here adds to the one from withNumeral, hence the two spaces before the
    // word.
    numerals = {" System"};
    return systemName = generateSystemName(Random::range(2, 4));
}

void nameGenerator::setupName()
{
    // The first entry is blank, so one name in five gets no visible numeral.
    numerals = {" ", "II", "III", "IV", "V"};
    planetName = generateName(Random::range(2, 4));
}

// The upper bound of an integer range is exclusive, so each syllable is a consonant and one or two
// vowels. The vowel count is drawn before the consonant; another order would give other names for
// the same seed.
std::string nameGenerator::generateName(int syllableLength) const
{
    std::string word;
    for (int i = 0; i < syllableLength; ++i) {
        const int vowelCount = Random::range(1, 3);
        word += i == 0 ? toUpper(pick(consonants)) : pick(consonants);
        for (int vowel = 0; vowel < vowelCount; ++vowel)
            word += pick(vowels);
    }
    return withNumeral(word);
}

std::string nameGenerator::generateSystemName(int syllableLength) const
{
    std::string word;
    for (int i = 0; i < syllableLength; ++i) {
        const bool mayDouble = Random::range(1, 3) == 2;
        // Drawn for the first syllable too, although that one starts with a single consonant in
        // either case. Skipping the draw there would shift all later ones.
        const bool cluster = Random::range(0, 3) == 0;
        word += i == 0 ? toUpper(pick(consonants)) : pick(cluster ? consonants2 : consonants);
        word += vowelRun(mayDouble, syllableLength);
        // The coin is tossed for the last syllable only, since the left side is tested first.
        if (i == syllableLength - 1 && Random::range(0, 2) == 0)
            word += pick(consonants2);
    }
    return withNumeral(word);
}

std::string nameGenerator::withNumeral(const std::string& word) const
{
    return checkBadBoyWords(word + " " + pick(numerals));
}

std::string nameGenerator::checkBadBoyWords(std::string nme)
{
    return filterPlaceName(std::move(nme));
}

std::string nameGenerator::getPlanetTemp()
{
    // Rounds down, whereas setupPlanetInfo rounds the saved value to the nearest: 21.7 gives 21
    // here and 22 there.
    return temperatureLine(floorToInt(atmosphereManager::planetTemperature));
}

std::string nameGenerator::getPlanetPressure()
{
    return pressureLine(floorToInt(atmosphereManager::atmosphereDensity));
}

void nameGenerator::setupPlanetInfo()
{
    planetName = saveManager::GetString("currentPlanetName");
    planetTemp = temperatureLine(std::lround(saveManager::GetFloat("currentPlanetTemp")));
    planetPressure = pressureLine(std::lround(saveManager::GetFloat("currentPlanetDensity")));
    start(nameDelay());
}

Routine nameGenerator::nameDelay()
{
    co_await seconds(panelDelay);
    start(typeName(nameText, planetName, holdTime));
    start(typeName(tempText, planetTemp, holdTime));
    start(typeName(pressureText, planetPressure, holdTime));
}

// The string is taken by value, because the routine goes on running after its caller has moved on.
Routine nameGenerator::typeName(Ref<Text> text, std::string s, float delay)
{
    const auto show = [&](int letters) {
        if (text)
            text->text = s.substr(0, letters);
    };
    show(0);
    for (int letters = 1; letters <= countOf(s); ++letters) {
        show(letters);
        co_await seconds(letterTime);
    }
    // Typing time counts towards the hold: 20 letters take 0.4 seconds, which leaves 3.6 of the 4.
    // So texts of different lengths that start together also begin to vanish together.
    co_await seconds(delay - letterTime * countOf(s));
    for (int letters = countOf(s) - 1; letters >= 0; --letters) {
        show(letters);
        co_await seconds(letterTime);
    }
}
