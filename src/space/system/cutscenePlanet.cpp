/*
 * Keeps a static reference to the scene's planet and tints its models on request.
 */
#include "space/system/cutscenePlanet.h"

#include "engine/render/Renderer.h"

static const Registered<cutscenePlanet> registered;

void cutscenePlanet::describe(Type<cutscenePlanet>& type)
{
    type.field("planet2Water", &cutscenePlanet::planet2Water);
}

void cutscenePlanet::onStart()
{
    if (!planet)
        planet = this;
}

void cutscenePlanet::updatePlanetColors(Color other)
{
    for (const Ref<SceneObject>& model : {Ref(object()), planet2Water}) {
        // A model that is absent or has no renderer is skipped.
        if (const Ref<Renderer> renderer = model ? model->get<Renderer>() : nullptr) {
            renderer->material().setColor("_RimColor", other);
            // Half the rim colour: 0.8 red outside gives 0.4 inside.
            renderer->material().setColor("_InnerColor", other / 2);
        }
    }
}
