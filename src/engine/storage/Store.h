#pragma once

#include "engine/storage/StoreFile.h"

namespace engine {

// The preferences in memory, their file, and a copy of the last good save to fall back on.
class Store {
public:
    explicit Store(const std::string& folder);

    // The running engine's. Throws when there is none.
    static Store& current();

    const StoredValues& values() const { return held; }
    void set(std::string_view key, StoredValues::mapped_type value);
    void remove(std::string_view key);
    void removeAll();

    // Touches the disk only when something has changed.
    bool save();
    void retryFailedSave();

private:
    struct Copy {
        StoreFile file;
        // It could not be read, so it must be set aside before anything is written in its place.
        bool unreadable = false;

        std::optional<StoredValues> read();
        bool write(const StoredValues& values);
    };

    Copy main;
    Copy lastGood;
    StoredValues held;
    bool changed = false;
    // In real time.
    std::optional<double> retryAt;
};

} // namespace engine
