/*
 * Runs drawing for the engine and serves the calls made outside its frame. The constructor
 * publishes its painter in a pointer shared by this code, through which cameras, screen pictures,
 * render targets and statistics reach it. Without a display the pointer stays null: pictures then
 * come out black, a target's drawn size is its own, and statistics are zero.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/FramePainter.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// That of the running engine, for the calls that draw outside its frame.
FramePainter* activePainter = nullptr;

Picture blackPicture(int width, int height)
{
    return {width, height, std::vector(static_cast<std::size_t>(width * height), Color32::from(Color::black))};
}

} // namespace

RenderSystem::RenderSystem()
{
    Material::resetGlobals();
    ParticleSystem::resetAll();
    Lighting::current() = {};
    if (Engine::settings().display != Settings::Display::none)
        painter = std::make_unique<FramePainter>();
    activePainter = painter.get();

    // Registered under this object, so that the destructor can take it off before the captured
    // pointer dangles. Resetting the lighting keeps one scene's settings from reaching the next.
    Scenes::unloading().add(this, [this] {
        Lighting::current() = {};
        if (painter)
            painter->forgetScene();
    });
}

RenderSystem::~RenderSystem()
{
    Scenes::unloading().remove(this);
    // The painter is destroyed only after this body, so the shared pointer never outlives it.
    activePainter = nullptr;
}

void RenderSystem::simulate()
{
    ParticleSystem::simulateAll();
    Stage::updateVisibility();
}

void RenderSystem::draw()
{
    // No check is needed for a window, as the constructor makes a painter for every display
    // setting but none.
    if (Engine::settings().display == Settings::Display::window)
        painter->paintWindow();
    else if (painter)
        painter->paintOffscreen();
}

void RenderSystem::prepareScene()
{
    if (painter)
        painter->prepareScene();
}

void Camera::render()
{
    if (activePainter)
        activePainter->paintTarget(*this);
}

Picture Picture::ofScreen(int scale)
{
    if (activePainter)
        return activePainter->capture(scale);
    // A scale below 1 counts as 1: a screen of 1280 by 720 gives 1280 by 720 at scale 0, and 2560
    // by 1440 at scale 2.
    return blackPicture(Screen::width() * std::max(scale, 1), Screen::height() * std::max(scale, 1));
}

Picture Texture::readTarget(const Asset<Texture>& target)
{
    if (activePainter)
        return activePainter->readTarget(target);
    return blackPicture(target->picture().width, target->picture().height);
}

PixelSize Texture::drawnSize(const Asset<Texture>& target)
{
    if (activePainter)
        return activePainter->drawnSize(*target);
    return {target->picture().width, target->picture().height};
}

RenderStats RenderStats::lastFrame()
{
    return activePainter ? activePainter->lastStats() : RenderStats{};
}

void RenderStats::waitForGpu()
{
    if (activePainter)
        glFinish();
}

} // namespace engine
