#pragma once

namespace engine {

// Opens the preference store, and saves it when the engine stops.
class StorageSystem {
public:
    StorageSystem();
    ~StorageSystem();
    StorageSystem(const StorageSystem&) = delete;
    StorageSystem& operator=(const StorageSystem&) = delete;

    // Takes the outcome of a save written in the background, and tries a failed one again.
    void update();
};

} // namespace engine
