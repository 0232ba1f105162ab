#include "engine/storage/Store.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <system_error>
#include <thread>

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

Store::~Store()
{
    finishWriting();
}

bool Store::save()
{
    finishWriting();
    if (!changed)
        return true;
    changed = false;
    return take(write(held));
}

void Store::saveInBackground()
{
    if (writing.valid()) {
        anotherWanted = true;
        return;
    }
    if (!changed)
        return;
    changed = false;
    // The thread is let go, so that taking the outcome never waits for it to end.
    std::packaged_task<Outcome()> task([this, values = held] { return write(values); });
    writing = task.get_future();
    try {
        std::thread(std::move(task)).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the task is gone unrun, and the save is written here instead.
        writing = {};
        changed = true;
        save();
    }
}

void Store::finishWriting()
{
    if (writing.valid())
        take(writing.get());
}

void Store::update()
{
    if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        take(writing.get());
        if (std::exchange(anotherWanted, false))
            saveInBackground();
    }
    if (retryAt && Time::clock().real >= *retryAt)
        save();
}

Store::Outcome Store::write(const StoredValues& values)
{
    Outcome outcome;
    outcome.saved = main.write(values, outcome.report);
    if (outcome.saved)
        lastGood.write(values, outcome.report);
    return outcome;
}

bool Store::take(Outcome outcome)
{
    for (const Log::Line& line : outcome.report)
        Log::write(line);
    if (outcome.saved) {
        retryAt.reset();
    } else {
        changed = true;
        retryAt = Time::clock().real + retrySeconds;
    }
    return outcome.saved;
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

bool Store::Copy::write(const StoredValues& values, Report& report)
{
    // A file that was damaged while the game ran is replaced at once: this may be the last chance to save.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (unreadable)
                report.push_back(
                    {Log::Level::warning, fmt::format("The damaged save is kept as [{}].", file.setAside())});
            unreadable = false;
            file.write(values);
            return true;
        } catch (const StoreError& failure) {
            report.push_back(
                {Log::Level::error, fmt::format("Cannot write the save [{}]: {}.", file.path, failure.what())});
            if (!failure.damaged)
                break;
            unreadable = true;
        }
    }
    return false;
}

} // namespace engine
