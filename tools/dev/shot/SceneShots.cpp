/*
 * Loads one scene into the sandbox, lets it run for a while and takes pictures of it through its
 * own camera, from chosen points or from high above. shootScene reads its options first, then
 * loads, runs, adjusts the camera and takes the pictures one after another. They share one camera,
 * so what is changed for one picture stays for the next; the overview, which clears the fog,
 * therefore comes last.
 */
#include "dev/shot/ContactSheet.h"
#include "dev/shot/Framing.h"
#include "dev/shot/Shots.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "planet/climate/colorManager.h"

namespace dev {
namespace {

// Long enough for a scene to fade in.
constexpr float defaultSeconds = 1.1f;
constexpr float overviewYaw = 0;
constexpr float overviewPitch = 60;
constexpr float clearViewDistance = 5000;

// Splits at the first separator: with '=', `a=b=c` gives `a` and `b=c`. Both halves point into
// `text`, which must outlive them.
std::pair<std::string_view, std::string_view> halves(std::string_view text, char separator)
{
    const std::size_t middle = text.find(separator);
    if (middle == text.npos)
        throw std::runtime_error(fmt::format("'{}' lacks a '{}'", text, separator));
    return {text.substr(0, middle), text.substr(middle + 1)};
}

Camera& addCamera()
{
    SceneObject& object = SceneObject::create("shot-camera");
    object.setTag("MainCamera");
    object.add<Bloom>();
    Camera& camera = object.add<Camera>();
    camera.background =
        colorManager::cameraColor == Color::clear ? Color{0.2f, 0.36f, 0.62f} : colorManager::cameraColor;
    return camera;
}

// The far plane is only ever raised: 1000 becomes 5000, while 8000 stays.
void clearTheAir(Camera& camera)
{
    Lighting::current().fog = false;
    camera.cullDistances = {};
    camera.farClip = std::max(camera.farClip, clearViewDistance);
}

// What is solid, since the skyline would dwarf it; in a scene without ground, what is drawn.
Bounds levelBounds(const Camera& camera)
{
    // Whatever shares a root object with the camera is left out, such as a figure that carries it.
    Bounds bounds;
    for (const Ref<Collider>& collider : Scenes::findAll<Collider>())
        if (collider->isEnabled() && !collider->isTrigger() && !camera.object().isWithin(collider->object().root()))
            bounds.add(collider->bounds());
    if (!bounds.isEmpty())
        return bounds;
    for (const Ref<SceneObject>& root : Scenes::roots())
        if (root->layer() != Layer::named("Sky") && !camera.object().isWithin(*root))
            bounds.add(drawnBounds(*root));
    return bounds;
}

Picture take(std::string_view label)
{
    Picture picture = smoothScreenPicture();
    const RenderStats cost = RenderStats::lastFrame();
    fmt::print("{}: {} triangles, {} draw calls\n", label, cost.triangles, cost.drawCalls);
    return picture;
}

} // namespace

Shots shootScene(Sandbox& sandbox, Arguments& arguments)
{
    const float seconds = arguments.number("--seconds", defaultSeconds);
    const std::vector<std::string> views = arguments.options("--view");
    const float fieldOfView = arguments.number("--fov", 0);
    const bool overview = arguments.flag("--overview");
    const bool fogless = arguments.flag("--no-fog");
    const bool bare = arguments.flag("--no-ui");
    const bool boots = arguments.flag("--boot");
    for (const std::string& preset : arguments.options("--save"))
        std::apply(presetSaveKey, halves(preset, '='));
    if (arguments.rest().size() != 1)
        throw std::runtime_error("name one scene");

    const std::string scene = adoptFile("scenes", arguments.rest().front());
    if (boots)
        sandbox.boot();
    sandbox.load(scene);
    // Noted before the scene runs, so a camera that only turns up during the run doesn't count. A
    // canvas does count, since a menu can be seen without a camera.
    const bool hasCamera = !Scenes::findAll<Camera>().empty() || !Scenes::findAll<Canvas>().empty();
    sandbox.run(seconds);

    Shots shots;
    // Canvases in world space are part of the scenery and stay; the && keeps those that were off
    // from being switched on.
    if (bare)
        for (const Ref<Canvas>& canvas : Scenes::findAll<Canvas>())
            canvas->setEnabled(canvas->isEnabled() && canvas->space == Canvas::Space::world);
    const bool ownView = hasCamera && views.empty() && !overview;
    // Without a main camera the picture is taken as it is, since adding one would change what the
    // scene shows.
    if (ownView && !Camera::main())
        return {{take(scene)}};

    Camera& camera = Camera::main() ? *Camera::main() : addCamera();
    if (fieldOfView > 0)
        camera.fieldOfView = fieldOfView;
    if (fogless)
        clearTheAir(camera);
    if (ownView)
        return {{take(scene)}};

    for (const std::string& view : views) {
        const auto [from, towards] = halves(view, ':');
        camera.object().setPosition(toPoint(from));
        camera.object().lookAt(toPoint(towards));
        shots.pictures.push_back(take(view));
    }
    // Also the fallback for a scene with neither camera nor canvas when no --view is given. Two
    // --view options and --overview give three pictures.
    if (overview || views.empty()) {
        frameBounds(camera, levelBounds(camera), overviewYaw, overviewPitch);
        clearTheAir(camera);
        shots.pictures.push_back(take("overview"));
    }
    return shots;
}

} // namespace dev
