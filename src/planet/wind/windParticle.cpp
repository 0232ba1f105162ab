#include "planet/wind/windParticle.h"

#include "engine/render/ParticleSystem.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"

static const Registered<windParticle> registered;

void windParticle::describe(Type<windParticle>& type)
{
    type.field("system", &windParticle::system).field("particlePos", &windParticle::particlePos);
}

void windParticle::onCreate()
{
    Scenes::loaded().add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::single)
            matchClimate();
    });
}

void windParticle::matchClimate()
{
    system->speed = atmosphereManager::windSpeed / 10;
    system->rate = atmosphereManager::windSpeed * 10;
    system->color = colorManager::foliageColor * (atmosphereManager::atmosphereDensity / 100);
}
