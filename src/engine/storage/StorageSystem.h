#pragma once

namespace engine {

// Opens the preference store, and saves it when the engine stops.
class StorageSystem {
public:
    StorageSystem();
    ~StorageSystem();
    StorageSystem(const StorageSystem&) = delete;
    StorageSystem& operator=(const StorageSystem&) = delete;

    // Tries a failed save again.
    void update();
};

} // namespace engine
