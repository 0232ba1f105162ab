#pragma once

#include "engine/core/Log.h"
#include "engine/storage/StoreFile.h"

#include <future>
#include <vector>

namespace engine {

// The preferences in memory, their file, and a copy of the last good save to fall back on.
class Store {
public:
    explicit Store(const std::string& folder);
    // Waits for a write under way.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The running engine's. Throws when there is none.
    static Store& current();

    const StoredValues& values() const { return held; }
    void set(std::string_view key, StoredValues::mapped_type value);
    void remove(std::string_view key);
    void removeAll();

    // Touches the disk only when something has changed. Waits for a write under way first.
    bool save();
    // The same on a thread of its own, so that the frame does not wait for the disk. `update` logs a failure and
    // tries again.
    void saveInBackground();
    // Returns once a write under way is on the disk.
    void finishWriting();
    // Each frame: takes the outcome of a finished write, and tries a failed save again.
    void update();

private:
    // What a write logs, which only the engine's thread may do.
    using Report = std::vector<Log::Line>;

    struct Copy {
        StoreFile file;
        // It could not be read, so it must be set aside before anything is written in its place.
        bool unreadable = false;

        std::optional<StoredValues> read();
        bool write(const StoredValues& values, Report& report);
    };

    struct Outcome {
        bool saved = false;
        Report report;
    };

    // Touches only the files, so it may run on another thread.
    Outcome write(const StoredValues& values);
    bool take(Outcome outcome);

    Copy main;
    Copy lastGood;
    StoredValues held;
    bool changed = false;
    // In real time.
    std::optional<double> retryAt;
    std::future<Outcome> writing;
    // Asked for while a write was under way.
    bool anotherWanted = false;
};

} // namespace engine
