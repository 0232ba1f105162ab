#include "engine/storage/Store.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double retrySeconds = 5;

} // namespace

// The copy is written only once the main file is safe, so it need not make the frame wait for the disk.
Store::Store(const std::string& folder)
    : main{{folder + "/save.db", StoreFile::Survives::powerCut}}, lastGood{{folder + "/save.backup.db",
                                                                            StoreFile::Survives::crash}}
{
    std::optional<StoredValues> found = main.read();
    if (!found && (found = lastGood.read())) {
        Log::warning("Using the last good copy of the save.");
        changed = true;
    }
    held = std::move(found).value_or(StoredValues{});
    save();
}

void Store::set(std::string_view key, StoredValues::mapped_type value)
{
    if (const auto found = held.find(key); found != held.end() && found->second == value)
        return;
    held[std::string(key)] = std::move(value);
    changed = true;
}

void Store::remove(std::string_view key)
{
    changed |= held.erase(std::string(key)) > 0;
}

void Store::removeAll()
{
    changed |= !held.empty();
    held.clear();
}

bool Store::save()
{
    if (!changed)
        return true;
    if (!main.write(held)) {
        retryAt = Time::clock().real + retrySeconds;
        return false;
    }
    changed = false;
    retryAt.reset();
    lastGood.write(held);
    return true;
}

void Store::retryFailedSave()
{
    if (retryAt && Time::clock().real >= *retryAt)
        save();
}

std::optional<StoredValues> Store::Copy::read()
{
    try {
        return file.read();
    } catch (const StoreError& failure) {
        Log::error("Cannot read the save [{}]: {}.", file.path, failure.what());
        unreadable = true;
        return std::nullopt;
    }
}

bool Store::Copy::write(const StoredValues& values)
{
    // A file that was damaged while the game ran is replaced at once: this may be the last chance to save.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (unreadable)
                Log::warning("The damaged save is kept as [{}].", file.setAside());
            unreadable = false;
            file.write(values);
            return true;
        } catch (const StoreError& failure) {
            Log::error("Cannot write the save [{}]: {}.", file.path, failure.what());
            if (!failure.damaged)
                break;
            unreadable = true;
        }
    }
    return false;
}

} // namespace engine
