#include "world/puzzles/crystalSaveSystem.h"

#include "engine/physics/RigidBody.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<crystalSaveSystem, crystalTrigger> registered;

constexpr Vec3 outOfPlay{0, 10000, 0};

} // namespace

void crystalSaveSystem::crystalObject::describe(Type<crystalObject>& type)
{
    type.field("deactivate", &crystalObject::deactivate)
        .field("realCrystal", &crystalObject::realCrystal)
        .field("standinCrystal", &crystalObject::standinCrystal)
        .field("savePref", &crystalObject::savePref);
}

void crystalSaveSystem::describe(Type<crystalSaveSystem>& type)
{
    type.field("crystals", &crystalSaveSystem::crystals)
        .field("destroyAlreadyCompleted", &crystalSaveSystem::destroyAlreadyCompleted);
}

void crystalSaveSystem::crystalPlaced(int num)
{
    if (num < 0 || num >= countOf(crystals))
        return Log::error("The puzzle has no crystal {}! [{}]", num + 1, object().path());
    Log::info("Crystal {} was placed!", num);
    saveManager::SetInt(crystals[static_cast<std::size_t>(num)].savePref, 1);
}

void crystalSaveSystem::checkSaveProgress()
{
    // An empty list leaves this true, so `destroyAlreadyCompleted` is then destroyed as well.
    bool allPlaced = true;
    for (int num = 0; num < countOf(crystals); ++num) {
        if (saveManager::GetInt(crystals[static_cast<std::size_t>(num)].savePref) > 0)
            applySaveUpdate(num);
        else
            allPlaced = false;
    }
    if (allPlaced && destroyAlreadyCompleted)
        destroyAlreadyCompleted->destroy();
}

void crystalSaveSystem::applySaveUpdate(int num)
{
    const crystalObject& crystal = crystals[static_cast<std::size_t>(num)];
    for (const Ref<SceneObject>& hidden : crystal.deactivate)
        if (hidden)
            hidden->setActive(false);
    Log::info("Crystal {} was activated!", num);
    crystal.realCrystal->setActive(true);
    // Sent after the activation and before the body is frozen: a crystalLauncher that gets this
    // message makes its crystal non-kinematic, which could undo an earlier freeze.
    crystal.realCrystal->broadcast("callEvent");
    crystal.realCrystal->setPosition(outOfPlay);
    // Keeps physics from moving the crystal back out of its far-off place.
    if (const auto body = crystal.realCrystal->get<RigidBody>())
        body->setKinematic(true);
    crystal.standinCrystal->setActive(true);
}

void crystalTrigger::describe(Type<crystalTrigger>& type)
{
    type.field("crystalNum", &crystalTrigger::crystalNum)
        .field("crystalSaveSys", &crystalTrigger::crystalSaveSys)
        .field("useEvent", &crystalTrigger::useEvent)
        .message("callEvent", &crystalTrigger::callEvent);
}

// callEvent() passes `useEvent` and onEnable() its opposite, so just one of the two reports for a
// given slot.
void crystalTrigger::reportIf(bool placed)
{
    // Slots count from 1 and the list from 0, so slot 1 becomes index 0. A number left at its
    // default of 0 becomes -1, which crystalPlaced() logs as an error and does not save.
    if (placed)
        crystalSaveSys->crystalPlaced(crystalNum - 1);
}
