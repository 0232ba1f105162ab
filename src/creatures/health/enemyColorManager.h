#pragma once

#include "game.h"

// Gives the planet's creatures their colours: one colour set for each group of shared materials.
class enemyColorManager : public Component {
public:
    struct palettes {
        Asset<Material> targetMaterial;
        std::vector<Color> colors;

        static void describe(Type<palettes>& type);
    };

    // The colours at one index of all its entries belong together.
    struct materialPalette {
        std::string name;
        std::vector<palettes> palette;

        static void describe(Type<materialPalette>& type);
    };

    std::vector<materialPalette> materialPalettes;

    void setupColors();

    static void describe(Type<enemyColorManager>& type);
};
