#pragma once

#include "game.h"

// Hides its object once the story is past a step.
class removeVedar : public Component {
public:
    int storyIdLimit = 13;

    static void describe(Type<removeVedar>& type);

private:
    void onStart() override;
};

// Marks an object as belonging to a step. It compares nothing itself: an event list calls doAction.
class checkMatchingStory : public Component {
public:
    enum class actionEnum { disableThisObject, removeAllScripts };

    int thisStoryId = 0;
    actionEnum action = actionEnum::disableThisObject;

    void doAction();

    static void describe(Type<checkMatchingStory>& type);
};

// Shows the story counter in its object's text.
class debugstoryid : public Component {
public:
    // For watching the story counter while testing.
    static void describe(Type<debugstoryid>& type) { type.unplaced(Unplaced::development); }

private:
    void update() override;
};
