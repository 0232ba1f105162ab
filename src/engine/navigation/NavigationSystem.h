#pragma once

#include <memory>

namespace engine {

struct NavigationState;

// Builds navigation meshes where they are needed and moves the agents.
class NavigationSystem {
public:
    NavigationSystem();
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    void update();

private:
    std::unique_ptr<NavigationState> state;
};

} // namespace engine
