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
    // Thin air makes them both darker and fainter: all four channels follow the density.
    system->color = colorManager::foliageColor * (atmosphereManager::atmosphereDensity / 100);
}
