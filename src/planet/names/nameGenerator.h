#pragma once

#include "game.h"

// Makes up the names of planets and star systems from the global generator, so that a seed always gives the same name.
// It can also type the current planet's name, temperature and pressure into three texts.
class nameGenerator : public Component {
public:
    static inline std::string planetName;
    static inline std::string systemName;

    Ref<Text> nameText;
    Ref<Text> tempText;
    Ref<Text> pressureText;

    // Ends in one space. Also kept in planetName.
    std::string getPlanetName();
    // Ends in two spaces and "System". Also kept in systemName.
    std::string getSystemName();
    // A planet name with a numeral.
    void setupName();
    // These two end the name with one of the numerals of the last call above.
    std::string generateName(int syllableLength) const;
    std::string generateSystemName(int syllableLength) const;
    static std::string checkBadBoyWords(std::string nme);

    void setupPlanetInfo();
    static std::string getPlanetTemp();
    static std::string getPlanetPressure();

    static void describe(Type<nameGenerator>& type);

private:
    std::string withNumeral(const std::string& word) const;
    Routine nameDelay();
    Routine typeName(Ref<Text> text, std::string s, float delay);

    std::vector<std::string_view> numerals{""};
    std::string planetTemp;
    std::string planetPressure;
};
