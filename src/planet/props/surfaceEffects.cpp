/*
 * Changes the look of a renderer while the game runs: one component puts a randomly picked texture
 * on its material, the other moves a dissolve value across all its materials over time. Both
 * dissolve directions use the same routine with the ends swapped; it sets the value, waits for the
 * end of the frame and repeats until the target is reached.
 */
#include "planet/props/surfaceEffects.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

const Registered<randomMaterialTexture, meshDissolver> registered;

// Of the dissolve power, each second.
constexpr float dissolveRate = 0.5f;

} // namespace

void randomMaterialTexture::describe(Type<randomMaterialTexture>& type)
{
    type.field("targetRenderer", &randomMaterialTexture::targetRenderer)
        .field("randomTextures", &randomMaterialTexture::randomTextures)
        .message("applyTexture", &randomMaterialTexture::applyTexture);
}

void randomMaterialTexture::applyTexture()
{
    (targetRenderer ? targetRenderer : get<Renderer>())->material().texture = Random::pick(randomTextures);
}

void meshDissolver::describe(Type<meshDissolver>& type)
{
    type.message("doDissolveIn", &meshDissolver::doDissolveIn).message("doDissolveOut", &meshDissolver::doDissolveOut);
}

// Keys for trying it out.
void meshDissolver::update()
{
    if (Input::pressed(Key::g))
        doDissolveOut();
    if (Input::pressed(Key::h))
        doDissolveIn();
}

Routine meshDissolver::dissolveIn()
{
    return dissolve(Material::dissolved, Material::undissolved);
}

Routine meshDissolver::dissolveOut()
{
    return dissolve(Material::undissolved, Material::dissolved);
}

// It ends exactly on the target: anything short of whole still shows the dissolve's holes and edge.
Routine meshDissolver::dissolve(float from, float to)
{
    // The step scales with frame time, so at 0.5 a second a distance of 1 takes two seconds at any
    // frame rate.
    for (float power = from;; power = moveTowards(power, to, dissolveRate * Time::delta())) {
        for (const Asset<Material>& material : get<Renderer>()->materials())
            material->setNumber("_DissolvePower", power);
        // The exact comparison relies on moveTowards landing on the target rather than passing it.
        // It comes after the materials are set, so they do receive the final value.
        if (power == to)
            co_return;
        co_await endOfFrame();
    }
}
