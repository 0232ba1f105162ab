#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "player/controls/playerControls.h"
#include "support/EngineTest.h"

namespace {

using OrbTest = EngineTest;

// An orb that hides with the player hides its light with its look; one with nothing to show leaves its light alone.
TEST_F(OrbTest, AnOrbHidesWhileThePlayerIsAwayOnlyWhenItHasALook)
{
    load(R"(objects:
      - {name: Player}
      - name: shown
        components:
          Light:
          SpriteRenderer: {sprite: ui/halo}
          quelliumPickup: {invisibleIfPlayerDeactivated: true, pointLight: .}
      - name: bare
        components:
          Light:
          quelliumPickup: {invisibleIfPlayerDeactivated: true, pointLight: .})");
    playerControls::player = at("Player");
    const auto lit = [](std::string_view orb) { return at(orb).get<Light>()->isEnabled(); };
    at("Player").setActive(false);
    step();
    EXPECT_FALSE(at("shown").get<Renderer>()->isEnabled());
    EXPECT_FALSE(lit("shown"));
    EXPECT_TRUE(lit("bare"));
    at("Player").setActive(true);
    step();
    EXPECT_TRUE(at("shown").get<Renderer>()->isEnabled());
    EXPECT_TRUE(lit("shown"));
    EXPECT_TRUE(lit("bare"));
    playerControls::player = nullptr;
}

} // namespace
