#pragma once

#include "game.h"

class enemyColorManager;

// Paints a planet from two palettes of its temperature class: the land from one, the air from the other.
// The colours are kept in statics, so that a later scene can paint itself again without drawing.
class colorManager : public Component {
public:
    struct colorPalette {
        Color foliageColor;
        Color barkColor;
        Color rockColor;
        Color groundColor;
        Color groundColor2;
        Color wallColor;
        Color cameraColor;
        Color fogColor;
        Color ambientColor;
        Color glowColor;
        bool test = false;

        static void describe(Type<colorPalette>& type);
    };

    struct tempRange {
        float min = 0;
        float max = 0;

        static void describe(Type<tempRange>& type);
    };

    using Palettes = std::vector<colorPalette>;

    static inline Color groundColor = Color::clear;
    static inline Color groundColor2 = Color::clear;
    static inline Color wallColor = Color::clear;
    static inline Color foliageColor = Color::clear;
    static inline Color barkColor = Color::clear;
    static inline Color rockColor = Color::clear;
    static inline Color fogColor = Color::clear;
    static inline Color ambientColor = Color::clear;
    // The sky overhead.
    static inline Color cameraColor = Color::clear;
    static inline Color glowColor = Color::clear;

    Palettes extremeColdColors, coldColors, neutralColors, warmColors, hotColors, extremeHotColors;
    tempRange extremeColdRange, coldRange, neutralRange, warmRange, hotRange, extremeHotRange;

    Asset<Material> foliageMaterial;
    Asset<Material> barkMaterial;
    Asset<Material> rockMaterial;
    Asset<Material> groundMaterial;
    Asset<Material> groundMandelMaterial;
    Asset<Material> wallMaterial;
    Asset<Material> glowMaterial;

    // These three may be none.
    Ref<Renderer> skyRenderer;
    Ref<Camera> cam;
    Ref<enemyColorManager> enemyColor;

    // The name of the temperature class.
    std::string colorType;
    // The two ground colours last painted, to look at.
    Color showG1 = Color::clear;
    Color showG2 = Color::clear;

    void setupPaletteColors();
    void swapApply();
    // One palette for everything, whatever the time of day.
    void applyPaletteColors();
    static void updateFogDistance();
    // Fog and ambient light.
    void reapplySceneColors();
    // The materials and the sky.
    void reapplyTerrainColors();
    void forceSetMandelValues(float s, float h);

    static void describe(Type<colorManager>& type);

private:
    void onEnable() override;

    void chooseClass();
    void takeLandColors(const colorPalette& palette);
    void paintLand();
    void paintAir(Color fog, Color ambient);
    void paintSky(Color sky);

    Palettes targetPalette;
    float lerpStep = 0;
};
