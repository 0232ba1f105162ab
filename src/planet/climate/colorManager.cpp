/*
 * Turns the planet's temperature, density and time of day into colours on shared materials, the
 * scene's lighting and the camera. A full setup picks the temperature class, draws palettes from
 * it, stores the result in the statics and paints from there. The climate statics of
 * atmosphereManager must therefore be set before setup runs. The reapply methods skip the draw and
 * paint whatever the statics hold, including colours that other components have written there.
 */
#include "planet/climate/colorManager.h"

#include "creatures/health/enemyColorManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "space/system/cutscenePlanet.h"
#include "story/progress/storyManager.h"

namespace {

const Registered<colorManager> registered;

constexpr float clearFogStart = 50;
constexpr float clearFogEnd = 250;
// Above this density the fog closes in.
constexpr float clearDensity = 50;

// Factor for the sky, fog and ambient colours: two thirds at sunset, one third at night. Any other
// value of timeOfDay counts as day.
float lightShare()
{
    switch (atmosphereManager::timeOfDay) {
    case atmosphereManager::sunset:
        return 0.6667f;
    case atmosphereManager::night:
        return 0.3334f;
    default:
        return 1;
    }
}

bool isOnStoryPlanet()
{
    const auto story = storyManager::story();
    return story && story->isStaticPlanet(static_cast<int>(atmosphereManager::planetSeed()));
}

// False when there is none.
bool tintApproachPlanet()
{
    // Reads the fog colour back from the lighting, so paintAir must have run first.
    if (cutscenePlanet::planet)
        cutscenePlanet::planet->updatePlanetColors(Lighting::current().fogColor);
    return bool(cutscenePlanet::planet);
}

} // namespace

void colorManager::colorPalette::describe(Type<colorPalette>& type)
{
    type.field("foliageColor", &colorPalette::foliageColor)
        .field("barkColor", &colorPalette::barkColor)
        .field("rockColor", &colorPalette::rockColor)
        .field("groundColor", &colorPalette::groundColor)
        .field("groundColor2", &colorPalette::groundColor2)
        .field("wallColor", &colorPalette::wallColor)
        .field("cameraColor", &colorPalette::cameraColor)
        .field("fogColor", &colorPalette::fogColor)
        .field("ambientColor", &colorPalette::ambientColor)
        .field("glowColor", &colorPalette::glowColor)
        .field("test", &colorPalette::test);
}

void colorManager::tempRange::describe(Type<tempRange>& type)
{
    type.field("min", &tempRange::min).field("max", &tempRange::max);
}

void colorManager::describe(Type<colorManager>& type)
{
    type.field("extremeColdColors", &colorManager::extremeColdColors)
        .field("extremeColdRange", &colorManager::extremeColdRange)
        .field("coldColors", &colorManager::coldColors)
        .field("coldRange", &colorManager::coldRange)
        .field("neutralColors", &colorManager::neutralColors)
        .field("neutralRange", &colorManager::neutralRange)
        .field("warmColors", &colorManager::warmColors)
        .field("warmRange", &colorManager::warmRange)
        .field("hotColors", &colorManager::hotColors)
        .field("hotRange", &colorManager::hotRange)
        .field("extremeHotColors", &colorManager::extremeHotColors)
        .field("extremeHotRange", &colorManager::extremeHotRange)
        .field("foliageMaterial", &colorManager::foliageMaterial)
        .field("barkMaterial", &colorManager::barkMaterial)
        .field("rockMaterial", &colorManager::rockMaterial)
        .field("groundMaterial", &colorManager::groundMaterial)
        .field("groundMandelMaterial", &colorManager::groundMandelMaterial)
        .field("wallMaterial", &colorManager::wallMaterial)
        .field("glowMaterial", &colorManager::glowMaterial)
        .field("skyRenderer", &colorManager::skyRenderer)
        .field("cam", &colorManager::cam)
        .field("enemyColor", &colorManager::enemyColor)
        .state("colorType", &colorManager::colorType)
        .state("showG1", &colorManager::showG1)
        .state("showG2", &colorManager::showG2)
        .message("applyPaletteColors", &colorManager::applyPaletteColors);
}

void colorManager::onEnable()
{
    // Gives the camera of a newly enabled scene the sky kept in the statics, before any new draw.
    paintSky(cameraColor);
}

void colorManager::setupPaletteColors()
{
    Log::info("Color palette being set up.");
    // Must come before swapApply, which draws from the targetPalette filled here. The enemies come
    // last, when the new colours are already in the statics.
    chooseClass();
    swapApply();
    if (enemyColor)
        enemyColor->setupColors();
}

void colorManager::chooseClass()
{
    const float temp = atmosphereManager::planetTemperature;
    // A range holds its min but not its max, so where one class ends at 100 and the next begins at
    // 100, a temperature of exactly 100 goes to the next. If ranges overlap, the later call wins.
    // If none matches, the class and palettes of the previous call stay, so the ranges should
    // leave no gaps.
    const auto consider = [&](std::string_view name, const Palettes& palettes, tempRange range, bool closed = false) {
        if (range.min <= temp && (temp < range.max || (closed && temp == range.max))) {
            colorType = name;
            targetPalette = palettes;
        }
    };
    consider("Extreme Cold", extremeColdColors, extremeColdRange);
    consider("Cold", coldColors, coldRange);
    consider("Neutral", neutralColors, neutralRange);
    consider("Warm", warmColors, warmRange);
    consider("Hot", hotColors, hotRange);
    // The hottest class has no neighbour above to take its upper end, so it includes its max.
    consider("Extreme Hot", extremeHotColors, extremeHotRange, true);
}

void colorManager::swapApply()
{
    Log::info("Color manager applying colors.");
    // The two picks below do not use this; it is kept for applyPaletteColors, which turns it into
    // an index.
    lerpStep = Random::range(0.f, 0.99f);
    const colorPalette& land = Random::pick(targetPalette);
    glowColor = land.glowColor;
    glowMaterial->setColor(glowColor);
    takeLandColors(land);

    // An independent second draw, which may hit the same palette again; with a single palette in
    // the class it must.
    const colorPalette& air = Random::pick(targetPalette);
    cameraColor = air.cameraColor * lightShare();
    // A story planet's fog is taken as it is, without being dimmed for the time of day.
    fogColor = isOnStoryPlanet() ? storyManager::currentFogColor : air.fogColor * lightShare();
    // The ambient light goes with the land's palette; only the sky and the fog come from the
    // second draw.
    ambientColor = land.ambientColor * lightShare();
    paintSky(cameraColor);
    paintAir(fogColor, ambientColor);
    tintApproachPlanet();
    showG1 = groundColor;
    showG2 = groundColor2;
}

// Of the statics, only the land colours change here. Sky, fog and ambient are painted straight
// from the palette, so a later reapplySceneColors brings back the fog and ambient light stored
// before.
void colorManager::applyPaletteColors()
{
    Log::info("Applied Palette Colors");
    // Staying below 1 keeps the index inside the list: with 5 palettes, 0.5 gives index 2 and
    // 0.999 gives 4, while 1 would give 5, past the end.
    lerpStep = clamp(lerpStep, 0, 0.999f);
    const int index = floorToInt(lerpStep * countOf(targetPalette));
    Log::info("Colors set to {} Palette at ID: {}", colorType, index);
    const colorPalette& palette = targetPalette.at(index);
    Log::info("GROUND MATERIAL SHOULD BE SET FOR MANDEL HERE");
    takeLandColors(palette);
    paintSky(palette.cameraColor);
    paintAir(palette.fogColor, palette.ambientColor);
    if (!tintApproachPlanet())
        Log::info("did not find cutscenePlanet");
}

// Also draws a new pattern for the ground.
void colorManager::takeLandColors(const colorPalette& palette)
{
    // The statics are filled before paintLand, which takes no arguments and reads them.
    foliageColor = palette.foliageColor;
    barkColor = palette.barkColor;
    rockColor = palette.rockColor;
    groundColor = palette.groundColor;
    groundColor2 = palette.groundColor2;
    wallColor = palette.wallColor;
    paintLand();
    // Two statements rather than two calls in the argument list, since C++ leaves the order in
    // which arguments are evaluated open, and the same random sequence could then give swapped
    // values.
    const float step = Random::range(0.f, 1.f);
    const float shape = Random::range(0.f, 1.f);
    forceSetMandelValues(step, shape);
}

// The ground's first colour goes to both ground materials, the second only to the patterned one.
// The glow is not painted here; callers set it themselves.
void colorManager::paintLand()
{
    foliageMaterial->setColor(foliageColor);
    barkMaterial->setColor(barkColor);
    rockMaterial->setColor(rockColor);
    groundMaterial->setColor(groundColor);
    groundMandelMaterial->setColor("InnerColor", groundColor);
    groundMandelMaterial->setColor("OuterColor1", groundColor2);
    wallMaterial->setColor(wallColor);
}

void colorManager::paintAir(Color fog, Color ambient)
{
    Lighting::current().fogColor = fog;
    // Density sets the fog's distances, so each repaint of the air also picks up a density that
    // has changed since.
    updateFogDistance();
    Lighting::current().ambientSky = ambient;
    if (skyRenderer)
        skyRenderer->material().setColor("_TintColor", Color::white);
}

void colorManager::paintSky(Color sky)
{
    if (cam)
        cam->background = sky;
}

void colorManager::updateFogDistance()
{
    const float density = atmosphereManager::atmosphereDensity;
    // At density 60 the excess is 10, so fog starts at 85.7 - 45 + 1.25 = 41.95 and ends at 250 -
    // 34 = 216. At 100 it starts at 16.95 and ends at 80.
    const float excess = density - clearDensity;
    // A non-zero saved augmentedClarity gives the clear distances at any density.
    const bool clear = saveManager::GetInt("augmentedClarity") != 0 || excess <= 0;
    Lighting::current().fogStart = clear ? clearFogStart : 85.7f - 0.75f * density + 0.125f * excess;
    Lighting::current().fogEnd = clear ? clearFogEnd : clearFogEnd - 3.4f * excess;
}

void colorManager::reapplySceneColors()
{
    paintAir(fogColor, ambientColor);
}

// Leaves the ground's pattern values alone, as they are not among the statics;
// forceSetMandelValues sets them.
void colorManager::reapplyTerrainColors()
{
    showG1 = groundColor;
    showG2 = groundColor2;
    paintLand();
    glowMaterial->setColor(glowColor);
    paintSky(cameraColor);
}

void colorManager::forceSetMandelValues(float s, float h)
{
    groundMandelMaterial->setNumber("stepRnd", s);
    groundMandelMaterial->setNumber("shapeRnd", h);
}
