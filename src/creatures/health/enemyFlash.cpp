/*
 * Swaps a model's materials for plain white during a hit flash and fades them out on death.
 * doFlash stores the originals in origMats and endFlash puts them back, whether the flash ran out,
 * the component was disabled or the creature died.
 */
#include "creatures/health/enemyFlash.h"

#include "engine/render/MeshRenderer.h"

namespace {

const Registered<enemyFlash> registered;

constexpr float flashTime = 0.1f;
constexpr float dissolveRate = 0.5f;

} // namespace

void enemyFlash::describe(Type<enemyFlash>& type)
{
    type.field("ignoreFlash", &enemyFlash::ignoreFlash)
        .state("use", &enemyFlash::use)
        .message("enemyHurt", &enemyFlash::enemyHurt)
        .message("enemyDied", &enemyFlash::enemyDied)
        .message("endFlash", &enemyFlash::endFlash);
}

std::vector<Ref<MeshRenderer>> enemyFlash::renderers() const
{
    std::vector<Ref<MeshRenderer>> own = object().getAllBelow<MeshRenderer>(Search::all);
    // A mesh belongs to the nearest enemyFlash above it, so nested ones never swap the same mesh
    // twice.
    std::erase_if(own, [this](Ref<MeshRenderer> mesh) { return mesh->object().getAbove<enemyFlash>().get() != this; });
    return own;
}

void enemyFlash::enemyHurt()
{
    // A second flash during the first would store white as the original material.
    if (!ignoreFlash && !use)
        flash = start(doFlash());
}

Routine enemyFlash::doFlash()
{
    use = true;
    const Asset<Material> white = std::make_shared<Material>(Material::Shader::unlit);
    for (const Ref<MeshRenderer> mesh : renderers()) {
        const std::size_t surfaces = origMats.emplace_back(mesh, mesh->sharedMaterials()).second.size();
        mesh->setMaterials(std::vector(surfaces, white));
    }
    co_await seconds(flashTime);
    endFlash();
}

void enemyFlash::endFlash()
{
    // Stops a flash still waiting, so that it cannot end a later one early.
    flash.stop();
    // Emptying the list first makes a repeated call harmless.
    for (auto& [mesh, materials] : std::exchange(origMats, {}))
        if (mesh)
            mesh->setMaterials(std::move(materials));
    use = false;
}

void enemyFlash::enemyDied()
{
    // The real materials must be back before the dissolve collects them, or it would fade the
    // white one.
    endFlash();
    start(dissolveAnimation());
}

Routine enemyFlash::dissolveAnimation()
{
    // Held from the start, so that the flash of the killing hit does not interrupt it.
    std::vector<Asset<Material>> fading;
    for (const Ref<MeshRenderer> mesh : renderers())
        std::ranges::copy(mesh->materials(), std::back_inserter(fading));

    for (float power = Material::undissolved; power > Material::dissolved;) {
        for (const Asset<Material>& material : fading)
            material->setNumber("_DissolvePower", power);
        power -= dissolveRate * Time::delta();
        co_await endOfFrame();
    }
    for (const Ref<MeshRenderer> mesh : renderers())
        mesh->setEnabled(false);
}
