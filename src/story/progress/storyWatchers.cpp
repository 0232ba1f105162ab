/*
 * Reads or acts on story progress for single objects. One component tests the counter once as it
 * starts, another rewrites its label from it every frame, and the third acts only when its message
 * is sent.
 */
#include "story/progress/storyWatchers.h"

#include "engine/widgets/Text.h"
#include "story/progress/storyManager.h"

static const Registered<removeVedar, checkMatchingStory, debugstoryid> registered;

void removeVedar::describe(Type<removeVedar>& type)
{
    type.field("storyIdLimit", &removeVedar::storyIdLimit);
}

void removeVedar::onStart()
{
    // Strictly less: with the default of 13 the object stays during step 13 and goes at 14. The
    // test runs once, so an object that has already started stays when the counter passes the
    // limit later.
    if (storyIdLimit < storyManager::storyId)
        object().setActive(false);
}

void checkMatchingStory::describe(Type<checkMatchingStory>& type)
{
    // A step's leftovers are hidden by the story's own watchers, so no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("thisStoryId", &checkMatchingStory::thisStoryId)
        .field("action", &checkMatchingStory::action)
        .message("doAction", &checkMatchingStory::doAction);
}

void checkMatchingStory::doAction()
{
    if (action == actionEnum::disableThisObject)
        return object().setActive(false);
    // The loop spares this component, whose own method is still running.
    for (const Ref<Component>& other : object().getAll<Component>())
        if (other != this)
            other->destroyComponent();
}

void debugstoryid::update()
{
    if (const Ref<Text> label = get<Text>())
        label->text = "Story id: " + std::to_string(storyManager::storyId);
}
