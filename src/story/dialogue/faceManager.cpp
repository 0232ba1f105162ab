/*
 * Runs the cameras that film speakers' faces and the talking animation that goes with them. At
 * start the manager collects its cameras, takes one picture with each one found that has a target,
 * and switches its list off; the dialogue box then turns it on and off. Each lipSync polls that
 * box late in the frame and limits its own camera to its own lines.
 */
#include "story/dialogue/faceManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "story/dialogue/npcDialogue.h"

static const Registered<faceManager, faceManagerHelper, lipSync> registered;

void faceManager::describe(Type<faceManager>& type)
{
    type.field("cameras", &faceManager::cameras);
}

void faceManager::onStart()
{
    const auto found = object().getAllBelow<Camera>();
    // A list given in the data is kept even if it is empty; only a missing one is filled from the
    // search.
    if (!cameras) {
        cameras.emplace();
        for (const Ref<Camera>& camera : found)
            cameras->emplace_back(camera->object());
    }
    // A closable line starts no camera and shows the last picture taken, so there must be one.
    for (const Ref<Camera>& camera : found)
        if (camera->target)
            camera->render();
    disableFaces();
}

void faceManager::setCamerasActive(bool active)
{
    if (!cameras)
        return;
    for (const Ref<SceneObject>& camera : *cameras)
        if (camera)
            camera->setActive(active);
}

void faceManagerHelper::onStart()
{
    if (Scenes::current() == "starmap" || get<faceManager>())
        return;
    object().add<faceManager>();
    Log::warning("Found a facemaker without a faceManager script! Adding it now!");
}

void lipSync::describe(Type<lipSync>& type)
{
    type.field("face", &lipSync::face).field("camera", &lipSync::camera);
}

void lipSync::lateUpdate()
{
    const Ref<npcDialogue> box = npcDialogue::dialogue;
    const bool shown = box && box->isShowing(face);
    if (camera)
        camera->setEnabled(shown);
    // Only on a change, so that a cutscene can set the parameter too.
    if (talking != (shown && box->typing)) {
        talking = !talking;
        get<Animator>()->setBool("talking", talking);
    }
}
