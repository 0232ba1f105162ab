/*
 * Sets up a small scene of its own and takes pictures of one object at a time in it. The
 * constructor loads the stage and adds the caption; show swaps the subject, and portray aims
 * camera and sun, fits the floor and writes the caption before it takes the picture. Objects of
 * the stage are found by name, so the lookups must match the YAML text. Portray knows the subject
 * only by the bounds it is given, which the caller has to measure after show.
 */
#include "dev/shot/Studio.h"

#include "dev/shot/ContactSheet.h"
#include "dev/shot/Framing.h"
#include "engine/content/Content.h"
#include "engine/host/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

#include <set>

namespace dev {
namespace {

constexpr const char* stage = R"(
objects:
  - name: camera
    tag: MainCamera
    components:
      Camera: {fieldOfView: 28, clear: color, background: 2b3442}
      Bloom: {}
  - name: sun
    components:
      Light: {kind: sun, color: fff1dc, intensity: 0.9, shadows: true, flare: false}
      Environment: {ambientSky: 8c9cb8, ambientEquator: 70748a, ambientGround: 4c4448}
  - name: floor
    components:
      MeshRenderer: {castShadows: false, tint: 4a5566}
)";

// The sun keeps to the camera's left shoulder.
constexpr float sunPitch = 42;
constexpr float sunYawFromCamera = 50;
constexpr float captionSize = 13;
constexpr int captionOrder = 10000;

// These would compete with the stage's own camera and ambient light, or move the subject about.
const std::set<std::string> unwantedEngineComponents{"Camera", "Environment", "NavAgent", "RigidBody"};

// Vertex 0 is the centre, and 1 to 48 lie on the rim, 7.5 degrees apart. The modulo closes the
// ring: the last triangle is 0, 48, 1.
Asset<Mesh> makeDisc()
{
    constexpr std::uint32_t corners = 48;
    const auto disc = Asset<Mesh>::make();
    std::vector<std::uint32_t>& indices = disc->surfaces.emplace_back().indices;
    disc->vertices.emplace_back();
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        disc->vertices.push_back({.position = Quat::euler(0, 360.f * corner / corners, 0) * Vec3::forward});
        indices.insert(indices.end(), {0, corner + 1, (corner + 1) % corners + 1});
    }
    disc->changed();
    return disc;
}

// Whatever isn't built into the engine goes. Of the lights only suns do, since the stage has its
// own; a lamp on the subject stays.
bool isUnwanted(const Component& component)
{
    const auto* light = dynamic_cast<const Light*>(&component);
    return !component.type().builtIn || unwantedEngineComponents.contains(component.type().name) ||
           (light && light->kind == Light::Kind::sun);
}

void strip(SceneObject& subject)
{
    for (const Ref<Component>& component : subject.getAllBelow<Component>(Search::all))
        if (isUnwanted(*component))
            component->destroyComponent();
}

// Fills the canvas of its parent.
void addText(SceneObject& canvas, Vec2 offset, Color color)
{
    SceneObject& line = SceneObject::create("line");
    line.setParentKeepingLocalPose(canvas);
    Widget& widget = line.add<Widget>();
    widget.setAnchors({0, 0}, {1, 1});
    widget.setSize({-10, -6});
    widget.setAnchoredPosition(offset);
    Text& text = line.add<Text>();
    text.fontSize = captionSize;
    text.align = TextAlign::bottomLeft;
    text.color = color;
}

} // namespace

Studio::Studio(Sandbox& sandbox) : sandbox(sandbox)
{
    Content::addFile("scenes/shot-studio.yaml", stage);
    sandbox.load("shot-studio");
    Scenes::find("/floor")->get<MeshRenderer>()->setMesh(makeDisc());

    captions = SceneObject::create("captions");
    Canvas& canvas = captions->add<Canvas>();
    canvas.order = captionOrder;
    canvas.referenceSize = Screen::size();
    // The same text is written twice: the black copy, a step to the side, makes the white one
    // stand out.
    addText(*captions, {1, -1}, Color::black);
    addText(*captions, {}, Color::white);
}

SceneObject& Studio::show(const SceneObject& source, bool live)
{
    if (holder)
        holder->destroy();
    holder = SceneObject::create("subject");
    // Stays inactive until the copy is stripped and a frame has passed, so that no unwanted
    // component gets to act on it.
    holder->setActive(false);
    if (source.get<Widget>() && !source.get<Canvas>())
        holder->add<Canvas>().referenceSize = Screen::size();

    SceneObject& subject = instantiateUnder(source, *holder);
    // The source may be inactive, as the sample for textures is; the holder still keeps the copy
    // off.
    subject.setActive(true);
    if (!live)
        strip(subject);
    sandbox.frame();
    holder->setActive(true);
    return *holder;
}

Picture Studio::portray(const Bounds& bounds, float yaw, float pitch, const std::string& caption)
{
    frameBounds(*Scenes::find("/camera")->get<Camera>(), bounds, yaw, pitch);
    // Turns with the camera, so that each angle is lit alike: for yaw 35 the sun's yaw is 85.
    Scenes::find("/sun")->setEulerAngles({sunPitch, yaw + sunYawFromCamera, 0});

    SceneObject& floor = *Scenes::find("/floor");
    floor.get<MeshRenderer>()->setEnabled(!bounds.isEmpty());
    if (!bounds.isEmpty()) {
        // Bounds of 3 x 4 x 12 have a diagonal of 13: the disc lies 0.026 below them, so as not to
        // coincide with a flat underside, and is scaled by 9.75.
        const float reach = bounds.size().length();
        floor.setPosition(bounds.center().withY(bounds.min.y - reach / 500));
        floor.setLocalScale(Vec3::one * reach * 0.75f);
    }
    for (const Ref<Text>& line : captions->getAllBelow<Text>())
        line->text = caption;
    // Lays the caption out without letting time pass.
    sandbox.engine().frame(0);
    return smoothScreenPicture();
}

} // namespace dev
