/*
 * At start, picks the entries whose story step is the current one and whose save key is still 0,
 * marks them, and turns their objects on after a delay.
 */
#include "space/starmap/starmapDialogue.h"

#include "foundation/saves/saveManager.h"
#include "story/progress/storyManager.h"

static const Registered<starmapDialogue> registered;

void starmapDialogue::sDialogue::describe(Type<sDialogue>& type)
{
    type.field("name", &sDialogue::name)
        .field("storyId", &sDialogue::storyId)
        .field("dialogueObject", &sDialogue::dialogueObject);
}

void starmapDialogue::describe(Type<starmapDialogue>& type)
{
    type.field("storyDialogues", &starmapDialogue::storyDialogues)
        .field("delayBeforeStart", &starmapDialogue::delayBeforeStart);
}

void starmapDialogue::onStart()
{
    if (storyManager::story())
        checkForDialogue();
}

void starmapDialogue::checkForDialogue()
{
    for (const sDialogue& line : storyDialogues) {
        if (line.storyId == storyManager::story()->getCurrentNumber() && saveManager::GetInt(line.name) == 0) {
            // Marked before the wait, so a line counts as shown even if the scene is left during
            // the delay. Entries that share a name and step show only the first.
            saveManager::SetInt(line.name, 1);
            start(showLater(line.dialogueObject));
        }
    }
}

Routine starmapDialogue::showLater(Ref<SceneObject> line)
{
    co_await seconds(delayBeforeStart);
    line->setActive(true);
}
