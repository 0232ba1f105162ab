/*
 * Puts a model on a fixed stage and films it. Showing strips the model and switches the camera on;
 * a frame later the model gets its spin, its framing and its layer. Around a render the global
 * lighting is swapped for the scan's and then put back, so the rest of the game keeps its own.
 */
#include "economy/catalog/scanCamera.h"

#include "economy/catalog/scanModelSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "world/behaviours/spinners.h"

namespace {

const Registered<scanCamera> registered;

// Degrees a second.
constexpr float turnSpeed = 72;

// Switching components off would not do: they would still be created, and hear of contacts and of being seen.
void stripToMeshes(SceneObject& model)
{
    for (const Ref<Component>& component : model.getAllBelow<Component>(Search::all)) {
        component->object().setTag("Untagged");
        // An authored scanModelSetup survives, because reveal takes the framing from it.
        if (!component.as<MeshRenderer>() && !component.as<scanModelSetup>())
            component->destroyComponent();
    }
}

} // namespace

void scanCamera::onCreate()
{
    camera = this;
    cam = get<Camera>();
    // Remembered now, because moveCameraForPose later moves the camera away from this spot while
    // models still have to be placed on it.
    stage = object().position();
    object().setActive(false);
}

void scanCamera::show(SceneObject& model, const std::optional<scanInfo::EnvironmentLighting>& lighting)
{
    stripToMeshes(model);
    model.setPosition(stage);
    SetScanLightingInfo(lighting);
    object().setActive(true);
    start(reveal(model));
}

Routine scanCamera::reveal(Ref<SceneObject> model)
{
    // By then the stripped components are gone.
    co_await nextFrame();
    // The model may have been destroyed during the wait, for instance when another scan was
    // chosen.
    if (!model)
        co_return;
    objectSpinner& spinner = model->add<objectSpinner>();
    spinner.speed = turnSpeed;
    spinner.lockXZ = spinner.unscaled = spinner.useLocalRotation = true;
    model->setActive(true);

    const Ref<scanModelSetup> authored = model->get<scanModelSetup>();
    // Without an authored setup the defaults apply, which means a size of 5 and no measuring of
    // the meshes.
    scanModelSetup& setup = authored ? *authored : model->add<scanModelSetup>();
    setup.moveCameraForPose();
    setup.setToSpecialLayer();
}

void scanCamera::ChangeToScanLighting()
{
    sceneLighting = Lighting::current();
    Lighting::current().fog = false;
    if (scanLighting)
        scanLighting->applyToScene();
}

void scanCamera::ResetToSceneLight()
{
    // The exchange empties the saved copy, so a second call, as from onDisable after a finished
    // render, cannot bring back outdated lighting.
    if (const auto saved = std::exchange(sceneLighting, std::nullopt))
        Lighting::current() = *saved;
}

Bytes scanCamera::CaptureImage()
{
    cam->render();
    return Texture::readTarget(cam->target).encodeJpeg();
}
