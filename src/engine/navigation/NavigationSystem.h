#pragma once

namespace engine {

// Builds navigation meshes where they are needed and moves the agents.
class NavigationSystem {
public:
    NavigationSystem();
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    void update();
};

} // namespace engine
