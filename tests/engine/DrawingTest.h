/*
 * Gives picture tests a small fixed scene to draw and read back. The fixture opens the engine
 * offscreen and without sound at 100 by 100 pixels, with one flat-projection camera already in
 * place. A test adds squares and lights, runs frames, then asks seenAt for the colour at a point
 * in world units and compares it through Shows. The sizes belong together: the camera's view, the
 * division in seenAt and the 20 units must change as one.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "support/EngineTest.h"

using Shader = Material::Shader;

// Alpha is not compared. A channel may be off by just under 0.03, about seven steps of an 8-bit
// colour, which leaves room for rounding.
MATCHER_P(Shows, expected, "")
{
    *result_listener << "it is " << toText(arg);
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

// A unit square facing -z, of `cells` by `cells` quads.
inline Asset<Mesh> square(std::uint32_t cells = 1)
{
    auto mesh = Asset<Mesh>::make();
    auto& indices = mesh->surfaces.emplace_back().indices;
    // A side has one vertex more than it has quads, so vertices in the last column and row start
    // no quad. With one cell, row is 2 and the indices are 0, 2, 1 and 1, 2, 3.
    for (std::uint32_t i = 0, row = cells + 1; i < row * row; ++i) {
        const Vec2 uv = Vec2{static_cast<float>(i % row), static_cast<float>(i / row)} / static_cast<float>(cells);
        mesh->vertices.push_back({toVec3(uv - Vec2{0.5f, 0.5f}), Vec3::back});
        if (i % row < cells && i / row < cells)
            indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    mesh->changed();
    return mesh;
}

inline Asset<Material> paint(Color color, Shader shader = Shader::unlit)
{
    auto material = Asset<Material>::make(shader);
    material->setColor(color);
    return material;
}

// The camera looks along z at a picture 20 units wide and high.
class DrawingTest : public EngineTest {
protected:
    DrawingTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 100, .height = 100})
    {}

    ~DrawingTest() override { fillOverlay = nullptr; }

    static Camera& addCamera()
    {
        auto& added = make<Camera>("camera");
        added.orthographic = true;
        // Half the height of the view, so 10 shows the 20 units that seenAt counts on.
        added.orthographicSize = 10;
        added.clear = Camera::Clear::color;
        return added;
    }

    // The default mesh is built anew for a call that gives none, so changing one square's mesh
    // leaves the others alone.
    static MeshRenderer& addSquare(Vec3 at, float size, Asset<Material> material, Asset<Mesh> mesh = square())
    {
        auto& renderer = make<MeshRenderer>();
        renderer.setMesh(std::move(mesh));
        renderer.setMaterial(std::move(material));
        renderer.object().setPosition(at);
        renderer.object().setLocalScale(Vec3::one * size);
        return renderer;
    }

    static Light& addLight(Light::Kind kind, Vec3 direction)
    {
        auto& light = make<Light>();
        light.kind = kind;
        light.object().lookAt(direction);
        return light;
    }

    // In the world's units.
    static Color seenAt(float x, float y)
    {
        const Picture picture = Picture::ofScreen();
        // Maps -10 to pixel 0 and 0 to pixel 50 of 100. Stay below 10: there the result is 100,
        // one past the last column or row.
        const auto pixel = [](float at, int size) { return floorToInt((at + 10) / 20 * static_cast<float>(size)); };
        const int index = pixel(y, picture.height) * picture.width + pixel(x, picture.width);
        return picture.pixels.at(static_cast<std::size_t>(index)).toColor();
    }

    Camera& camera = addCamera();
};
