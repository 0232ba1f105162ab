#include "foundation/props/propId.h"

#include "economy/scanning/scannableObject.h"
#include "foundation/props/propSaveSystem.h"
#include "foundation/records/RecordSerializer.h"

namespace {

constexpr int mostFramesToWait = 100;

const Registered<propId> registered;

} // namespace

void propId::describe(Type<propId>& type)
{
    type.field("requireSetup", &propId::requireSetup)
        .state("id", &propId::id)
        .message("propScanned", &propId::propScanned)
        .message("propDestroyed", &propId::propDestroyed)
        .message("propActivated", &propId::propActivated)
        .sendsUnanswered("propIdActivated");
}

void propId::onStart()
{
    if (requireSetup)
        start(setUpOncePlanetIsReady());
}

Routine propId::setUpOncePlanetIsReady()
{
    const Ref<propSaveSystem>& system = propSaveSystem::sys;
    co_await endOfFrame();
    for (int waited = 0; waited < mostFramesToWait && !(system && system->inited); ++waited)
        co_await endOfFrame();
    if (system)
        system->setupProp(object());
}

void propId::setPropStatus(const propStats& status)
{
    id = status.id;
    stats = status;
    checkStatus();
}

void propId::checkStatus()
{
    if (!stats)
        return;
    if (stats->scanned) {
        if (const Ref<scannableObject> scannable = get<scannableObject>())
            scannable->setAsScanned();
        else
            Log::info("No scannableObject script found on object that was scanned.");
    }
    if (stats->destroyed)
        object().destroy();
    // For content that shows a used prop as used. Nothing needs to answer.
    if (stats->activated)
        object().broadcast("propIdActivated");
}

void propId::record(bool propStats::*flag)
{
    if (!stats || stats->id == 0)
        return;
    (*stats).*flag = true;
    if (propSaveSystem::sys)
        propSaveSystem::sys->updateProp(*stats);
}

void propId::propStats::copyFlags(const propStats& from)
{
    scanned = from.scanned;
    destroyed = from.destroyed;
    activated = from.activated;
}

void propId::propStats::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(id);
    for (const bool flag : {scanned, destroyed, activated, opened})
        stream.Serialize(flag);
}

void propId::propStats::Deserialize(RecordSerializer& stream)
{
    try {
        id = stream.DeserializeInt();
        for (bool* flag : {&scanned, &destroyed, &activated, &opened})
            *flag = stream.DeserializeBool();
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing propStats [{}].", failure.what());
    }
}
