/*
 * Takes pictures of templates, models, textures and animations on the studio's stage. Each kind
 * shows a subject, brings it to the wanted moment or pose and has it portrayed, collecting the
 * pictures in one Shots. Templates and models share shootObjects and differ only in the folder and
 * in how a name becomes a template. The Studio is made before any subject, because its constructor
 * loads the scene in which they are placed.
 */
#include "dev/shot/Framing.h"
#include "dev/shot/Shots.h"
#include "dev/shot/Studio.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Graphic.h"

namespace dev {
namespace {

constexpr float defaultYaw = 35;
constexpr float defaultPitch = 18;
constexpr float defaultSeconds = 0.2f;
constexpr float animationYaw = 65;
constexpr int defaultFrames = 6;
// Of a cell; the rest is left to the caption.
constexpr float textureShare = 0.7f;

// Items keep the order of the words, and one that fits two words appears twice. A word that fits
// nothing ends the command before the first picture, since this runs outside forEachItem's try.
std::vector<std::string> itemsMatching(std::string_view folder, const std::vector<std::string>& patterns)
{
    std::vector<std::string> items;
    for (const std::string& word : patterns) {
        const std::string pattern = adoptFile(folder, word);
        // Read after adoptFile, so that a file it has just taken in can be found.
        const std::vector<std::string> names = Content::names(folder);
        const std::size_t before = items.size();
        std::ranges::copy_if(names, std::back_inserter(items),
                             [&](auto& name) { return matchesPattern(name, pattern); });
        if (items.size() == before)
            throw std::runtime_error(unknownName(fmt::format("name in {}", folder), pattern, names));
    }
    return items;
}

// A broken item is reported, and the others are still shown.
void forEachItem(std::string_view folder, const Arguments& arguments,
                 const std::function<void(const std::string&)>& shoot)
{
    for (const std::string& name : itemsMatching(folder, arguments.rest())) {
        try {
            shoot(name);
        } catch (const std::exception& failure) {
            Log::fault("{}", failure.what());
        }
    }
}

Template templateNamed(const std::string& name)
{
    return Template::named(name);
}

Template templateOfModel(const std::string& model)
{
    // Wraps the model in a one-line template, so that it can be shown like one: `props/barrel` is
    // filed as templates/shot/props/barrel.yaml and found as `shot/props/barrel`.
    Content::addFile("templates/shot/" + model + ".yaml", fmt::format("model: '{}'", model));
    return Template::named("shot/" + model);
}

// Starts with a line break, since it follows the name in the caption. A mesh that two renderers
// share counts twice.
std::string measurements(const SceneObject& subject, const Bounds& bounds)
{
    int triangles = 0;
    for (const Ref<MeshRenderer>& renderer : subject.getAllBelow<MeshRenderer>())
        triangles += renderer->mesh() ? renderer->mesh()->triangleCount() : 0;
    const Vec3 size = bounds.size();
    return bounds.isEmpty()
               ? ""
               : fmt::format("\n{:.1f} x {:.1f} x {:.1f}, {} triangles", size.x, size.y, size.z, triangles);
}

Shots shootObjects(Sandbox& sandbox, Arguments& arguments, std::string_view folder,
                   Template (*source)(const std::string&))
{
    const int angles = std::max(arguments.wholeNumber("--angles", 1), 1);
    const float yaw = arguments.number("--yaw", defaultYaw);
    const float pitch = arguments.number("--pitch", defaultPitch);
    const float seconds = arguments.number("--seconds", defaultSeconds);
    const bool live = arguments.flag("--live");

    Studio studio(sandbox);
    // From three angles on, each item gets a row of its own; with one or two the row length is
    // left open.
    Shots shots{.columns = angles > 2 ? angles : 0};
    forEachItem(folder, arguments, [&](const std::string& name) {
        const SceneObject& subject = studio.show(*source(name), live);
        sandbox.run(seconds);
        // Measured once for all angles, as portraying lets no time pass. Four angles from yaw 35
        // use the yaws 35, 125, 215 and 305, and only the first picture has a caption.
        const Bounds bounds = drawnBounds(subject);
        for (int angle = 0; angle < angles; ++angle)
            shots.pictures.push_back(studio.portray(bounds, yaw + 360.f * angle / angles, pitch,
                                                    angle == 0 ? name + measurements(subject, bounds) : ""));
    });
    return shots;
}

// Plays a state on a fresh copy, and calls `visit` at even steps with the subject and the time.
void playThrough(Sandbox& sandbox, Studio& studio, const SceneObject& source, const std::string& state, int frames,
                 float seconds, const std::function<void(const SceneObject&, float)>& visit)
{
    const SceneObject& subject = studio.show(source, false);
    if (state != "none") {
        const Ref<Animator> animator = subject.getBelow<Animator>();
        // Also guards the divisions by the clip's length below.
        if (!animator || animator->clipLength(state) <= 0)
            throw std::runtime_error(fmt::format("{} has no animation state '{}'", source.name(), state));
        seconds = seconds > 0 ? seconds : animator->clipLength(state);
        // Set anew at each step, since its transitions may lead out of the state at once.
        for (int frame = 0; frame < frames; ++frame) {
            // Starts at 0 and stops a step short of the end, so that a looping clip doesn't show
            // its first pose twice: six frames of 1.5 s fall on 0, 0.25 and so on up to 1.25.
            const float time = seconds * frame / frames;
            animator->play(state, time / animator->clipLength(state));
            sandbox.engine().frame(0);
            visit(subject, time);
        }
        return;
    }
    // Without a state, time really passes. These frames begin after the first step and include the
    // end: six over 1 s run from 0.17 to 1.00.
    const float step = (seconds > 0 ? seconds : 1) / frames;
    for (int frame = 1; frame <= frames; ++frame) {
        sandbox.run(step);
        visit(subject, step * frame);
    }
}

} // namespace

Shots shootTemplates(Sandbox& sandbox, Arguments& arguments)
{
    return shootObjects(sandbox, arguments, "templates", templateNamed);
}

Shots shootModels(Sandbox& sandbox, Arguments& arguments)
{
    return shootObjects(sandbox, arguments, Mesh::folder, templateOfModel);
}

Shots shootTextures(Sandbox& sandbox, Arguments& arguments)
{
    Studio studio(sandbox);
    SceneObject& sample = SceneObject::create("sample");
    // Only a pattern for the copies that show makes and activates; being inactive, it stays out of
    // the pictures itself.
    sample.setActive(false);
    sample.add<Widget>().setSize(Screen::size() * textureShare);
    Image& image = sample.add<Image>();
    image.keepAspect = true;

    Shots shots;
    forEachItem(Texture::folder, arguments, [&](const std::string& name) {
        image.sprite = Asset<Texture>::load(name);
        studio.show(sample, false);
        // Empty bounds hide the floor, which would only distract from a flat image.
        shots.pictures.push_back(studio.portray({}, 0, 0, name));
    });
    return shots;
}

Shots shootAnimation(Sandbox& sandbox, Arguments& arguments)
{
    const int frames = std::max(arguments.wholeNumber("--frames", defaultFrames), 1);
    const float seconds = arguments.number("--seconds", 0);
    const float yaw = arguments.number("--yaw", animationYaw);
    const float pitch = arguments.number("--pitch", defaultPitch);
    const std::vector<std::string> words = arguments.rest();
    if (words.size() < 2)
        throw std::runtime_error("name a template and at least one state");

    Studio studio(sandbox);
    const Template source = Template::named(adoptFile("templates", words.front()));
    Shots shots{.columns = frames};
    for (const std::string& state : std::span(words).subspan(1)) {
        // A first pass finds the room that the whole movement needs, so that the camera can stand still.
        Bounds bounds;
        // An unknown state already throws in this pass and ends the command, unlike a broken item
        // in forEachItem.
        playThrough(sandbox, studio, *source, state, frames, seconds,
                    [&](const SceneObject& subject, float) { bounds.add(drawnBounds(subject)); });
        // Plays the state again on a fresh copy and at the same times, so that the bounds found
        // above fit.
        playThrough(sandbox, studio, *source, state, frames, seconds, [&](const SceneObject&, float time) {
            shots.pictures.push_back(studio.portray(bounds, yaw, pitch, fmt::format("{} {:.2f} s", state, time)));
        });
    }
    return shots;
}

} // namespace dev
