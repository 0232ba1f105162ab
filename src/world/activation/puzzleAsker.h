#pragma once

#include "game.h"

// Something that acts only when all its prerequisites answer that they are active.
class puzzleAsker : public Component {
public:
    // One that does not answer counts as active.
    std::vector<Ref<SceneObject>> requiredActivations;

    void receiveActivations(bool active);

    static void describe(Type<puzzleAsker>& type);

protected:
    // Asks one prerequisite a frame.
    Routine setupActivations(std::function<void()> whenMet);
    // Whether anything answered it.
    bool tell(SceneObject& target, std::string_view message, const Argument& argument = {}) const;

    // Whether its messages also reach everything below their target.
    bool broadcasts = false;

private:
    bool allActive = true;
};
