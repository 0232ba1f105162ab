#include "planet/wind/windParticle.h"

#include "engine/render/ParticleSystem.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"

static const Registered<windParticle> registered;

void windParticle::describe(Type<windParticle>& type)
{
    type.field("system", &windParticle::system).field("particlePos", &windParticle::particlePos);
}

void windParticle::update()
{
    object().setRotation({});
    matchClimate();
}

void windParticle::matchClimate()
{
    system->speed = atmosphereManager::windSpeed / 10;
    system->rate = atmosphereManager::windSpeed * 10;
    // Thin air makes them fainter, not darker: a darkened speck reads as grey against the sky.
    const Color foliage = colorManager::foliageColor;
    system->color = foliage.withAlpha(foliage.a * clamp01(atmosphereManager::atmosphereDensity / 100));
}
