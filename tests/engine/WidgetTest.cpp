/*
 * Loads small pages under a Canvas and checks where widgets land, how text breaks and what is
 * handed over for drawing. Tests of placement read whole-pixel edges from screenRect, with y
 * upwards; tests of drawing collect the overlay's items and look into their meshes. Pages are
 * written for 1280x720, and resize shows how they adapt to other screens. Some changes are read
 * back within the same frame and others after a step, and that difference is part of what is
 * tested.
 */
#include "support/EngineTest.h"

#include "engine/host/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Inspect.h"
#include "engine/widgets/Text.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WidgetTest : public EngineTest {
protected:
    void loadPage(const std::string& children)
    {
        // The children hang below an object named page, which is why paths begin with "page/".
        load("objects: [{name: page, components: {Canvas: {}}, children: [" + children + "]}]");
    }

    // Left, bottom, right and top in whole pixels.
    static std::array<int, 4> edges(SceneObject& object)
    {
        // Rounded, because shared-out or scaled sizes can end between pixels and could not be
        // compared exactly.
        const Rect rect = object.get<Widget>()->screenRect();
        return {roundToInt(rect.min.x), roundToInt(rect.min.y), roundToInt(rect.max.x), roundToInt(rect.max.y)};
    }

    static std::array<int, 4> edges(const std::string& name) { return edges(at("page/" + name)); }

    static Overlay overlay()
    {
        Overlay items;
        fillOverlay(items);
        return items;
    }

    void resize(int width, int height)
    {
        // The step gives the page a frame at the new size before its edges are read.
        Screen::resize(width, height);
        step();
    }
};

TEST_F(WidgetTest, RectKeyPlacesAndSizes)
{
    // Margins run left, top, right, bottom: [1, 2, 3, 4] leaves 1 at the left, 2 at the top (718),
    // 3 at the right (1277) and 4 at the bottom. An offset counts from the anchor with y up, so
    // 100 above the middle puts a 20 high strip at 450 to 470.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {"fill", {0, 0, 1280, 720}},
        {"{anchor: topLeft, at: [20, -20], size: [200, 40]}", {20, 660, 220, 700}},
        {"{anchor: bottomRight, margin: 10, size: 50}", {1220, 10, 1270, 60}},
        {"{anchor: fill, margin: [1, 2, 3, 4]}", {1, 4, 1277, 718}},
        {"{anchor: topEdge, height: 60, margin: [10, 20]}", {10, 640, 1270, 700}},
        {"{anchor: [0.25, 0, 0.5, 0.5]}", {320, 0, 640, 360}},
        {"{size: [fill, 20], at: [0, 100]}", {0, 450, 1280, 470}}};
    for (const auto& [rect, expected] : cases) {
        loadPage("{name: box, rect: " + rect + "}");
        EXPECT_EQ(edges("box"), expected) << rect;
    }

    // A single size would also set the width, which this anchor takes from its parent. The page
    // still loads and the mistake is reported as a fault.
    loadPage("{name: box, rect: {anchor: topEdge, size: 40}}");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("stretches")));
}

TEST_F(WidgetTest, WholeReferenceSizeFitsEveryScreen)
{
    loadPage("{name: box, rect: {size: [1280, 720]}}, {name: corner, rect: {anchor: topRight, size: 100}}");
    // The smaller ratio decides the scale. Here it is 640 / 1280 = 0.5, so the box is 360 high
    // with 60 free above and below; at 3440x1440 it is 1440 / 720 = 2, which leaves 440 on either
    // side.
    resize(640, 480);
    EXPECT_THAT(edges("box"), ElementsAre(0, 60, 640, 420));
    resize(3440, 1440);
    EXPECT_THAT(edges("box"), ElementsAre(440, 0, 3000, 1440));
    EXPECT_THAT(edges("corner"), ElementsAre(3240, 1240, 3440, 1440));
}

TEST_F(WidgetTest, PoseSetByCodeSticksThroughResizingAndCloning)
{
    loadPage("{name: box, rect: &r {anchor: topRight, size: 100}}, {name: hidden, active: false, rect: *r}");
    at("page/box").setPosition({1000, 600, 0});
    // Placed while inactive, which must hold once it is shown. Local zero is the middle of the
    // page, and the widget's top right corner goes there: 640, 360.
    at("page/hidden").setLocalPosition(Vec3::zero);
    SceneObject& copy = instantiateUnder(at("page/box"), at("page"));
    step(2);
    at("page/hidden").setActive(true);
    EXPECT_THAT(edges("hidden"), ElementsAre(540, 260, 640, 360));
    // The position is kept as a distance from the anchor, 1000 - 1280 and 600 - 720. That is why a
    // page 1680 wide later has the right edge at 1680 - 280 = 1400.
    EXPECT_EQ(at("page/box").get<Widget>()->anchoredPosition(), (Vec2{-280, -120}));

    resize(1680, 720);
    EXPECT_THAT(edges("box"), ElementsAre(1300, 500, 1400, 600));
    EXPECT_EQ(edges(copy), edges("box"));

    // This widget was made outside a page and placed only after joining one; the next step must
    // not move it back.
    SceneObject& stranger = make<Widget>().object();
    stranger.setParent(at("page/box"));
    stranger.setPosition({50, 50, 0});
    step();
    EXPECT_THAT(edges(stranger), ElementsAre(0, 0, 100, 100));
}

TEST_F(WidgetTest, LayoutsShareOutRoom)
{
    // The row has 380 inside its padding. Taking off 50 for a and two gaps of 10 leaves 310,
    // shared 1 to 2 between b and c, so b ends at 173; the inactive child takes neither room nor a
    // gap. The grid fits three cells of 40 with gaps of 10 into 140, so the fourth starts a second
    // row.
    loadPage(R"(
        {name: row, rect: {anchor: bottomLeft, size: [400, 60]}, components: {RowLayout: {padding: 10, spacing: 10}},
         children: [{name: a, rect: {size: [50, 20]}}, {name: off, active: false, rect: {size: 50}},
                    {name: b, rect: fill}, {name: c, rect: {anchor: fill, grow: 2}}]},
        {name: column, rect: {anchor: topLeft, size: [100, fit]}, components: {ColumnLayout: {spacing: 6}},
         children: [{rect: {size: [fill, 30]}},
                    {name: words, rect: {size: [fill, fit]}, components: {Text: {text: Quite lengthy wording}}}]},
        {name: grid, rect: {anchor: topLeft, size: [140, fit]}, components: {GridLayout: {cell: 40, spacing: 10}},
         children: [{rect: fill, each: [0, 0, 0]}, {name: fourth, rect: fill}]})");
    EXPECT_THAT(edges("row/a"), ElementsAre(10, 20, 60, 40));
    EXPECT_THAT(edges("row/b"), ElementsAre(70, 10, 173, 50));
    EXPECT_THAT(edges("row/c"), ElementsAre(183, 10, 390, 50));
    EXPECT_THAT(edges("column/words"), ElementsAre(0, 612, 100, 684));
    EXPECT_THAT(edges("column"), ElementsAre(0, 612, 100, 720));
    EXPECT_THAT(edges("grid/fourth"), ElementsAre(0, 630, 40, 670));

    // What a size that fits depends on is read again at once, within the frame, and again in the next.
    at("page/column/words").get<Text>()->text = "Short";
    // No step comes before this, so the read itself must notice the new text. One line is 24 high:
    // 720 - 30 - 6 - 24 = 660.
    EXPECT_THAT(edges("column"), ElementsAre(0, 660, 100, 720));
    at("page/column").child(0).setActive(false);
    // With the first child gone its gap goes too, and the words move up to the top edge.
    EXPECT_THAT(edges("column/words"), ElementsAre(0, 696, 100, 720));
    at("page/column/words").get<Text>()->fontSize = 40;
    step();
    EXPECT_THAT(edges("column"), ElementsAre(0, 672, 100, 720));
}

TEST_F(WidgetTest, TextReportsItsLinesUnseenAndAtAnyScale)
{
    loadPage("{name: text, active: false, rect: {size: [110, 40]}, components: {Text: {}}}");
    Text& text = *at("page/text").get<Text>();
    // Starts are byte offsets into UTF-8: "encore" is the ninth character but begins at 10, as two
    // letters before it take two bytes each. Spaces at a line's end do not wrap, a final newline
    // opens an empty line, a word that is too wide breaks inside, and a cut-off character must do
    // no harm.
    const std::pair<std::string, std::vector<int>> cases[] = {{"", {0}},
                                                              {"one two three four", {0, 8}},
                                                              {"one two       \nthree\n", {0, 15, 21}},
                                                              {"déjà vu encore", {0, 10}},
                                                              {"WWWWWWWW", {0, 5}},
                                                              {"broken \xe2\x82", {0}}};
    // Both screens are 16 to 9, so the page scales by 1 and by 3, and the breaks must stay the
    // same.
    for (const int height : {720, 2160}) {
        resize(height * 16 / 9, height);
        for (const auto& [words, starts] : cases) {
            text.text = words;
            EXPECT_EQ(text.lineStarts(), starts) << words;
        }
    }

    text.text = "one two three";
    // At full size "three" would go to a second line, as in the cases above; with leave to shrink,
    // the text fits on one.
    text.shrinkTo = 17;
    EXPECT_THAT(text.lineStarts(), ElementsAre(0));

    const auto width = [&](const char* words) { return text.text = words, text.preferredSize().x; };
    EXPECT_LT(width("AV"), width("A") + width("V")) << "kerning";
}

TEST_F(WidgetTest, OverlayIsBatchedInOrderAndClipped)
{
    std::string rows;
    for (int row = 0; row < 12; ++row)
        rows += "{rect: {size: [fill, 30]}, components: {Image: {}, Text: {text: Row}}},";
    // Twelve rows of 30 need 360, but the list is 280 high and centred, from 220 to 500. Without
    // clipping, the lowest row would reach down to 140.
    loadPage("{name: list, components: {ColumnLayout: {}}, rect: {size: [200, 280], clips: true}, children: [" + rows +
             "]}, {name: cover, active: false, components: {Image: {}, CanvasGroup: {alpha: 0.5}}}");
    const Overlay items = overlay();
    // The images and texts alternate in the page, yet end up in two meshes. The assertion stops
    // the test before the items are indexed.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].mesh->bounds().min.y, 220);
    const std::uint64_t revision = items[1].mesh->revision();
    EXPECT_EQ(overlay()[1].mesh->revision(), revision) << "an unchanged page is not sent again";

    at("page/cover").setActive(true);
    ASSERT_EQ(overlay().size(), 3u);
    // Half of 255 is 127.5, rounded up to 128. The cover is the last child, so it must come last
    // to lie over the list.
    EXPECT_EQ(overlay().back().mesh->vertices.front().color.a, 128);

    at("page").get<Canvas>()->setEnabled(false);
    EXPECT_TRUE(overlay().empty());
    EXPECT_TRUE(Inspect::visibleTexts().empty());
}

TEST_F(WidgetTest, FillsCoverTheirShare)
{
    loadPage("{name: box, rect: {size: 100}, components: {Image: {}}}");
    Image& image = *at("page/box").get<Image>();
    for (const Image::Fill fill : {Image::Fill::horizontal, Image::Fill::vertical, Image::Fill::radial}) {
        // All amounts are eighths, because an angle swept about a square's centre from the middle
        // of a side covers the same share of its area at multiples of 45 degrees, but not in
        // between.
        for (const float amount : {0.125f, 0.5f, 0.75f}) {
            image.fill = fill;
            image.fillAmount = amount;
            const std::vector<Vertex> v = overlay().at(0).mesh->vertices;
            float area = 0;
            // Every three vertices form a triangle, whose area is half the length of the cross
            // product. The full box is 100 x 100, so an amount of 0.125 must add up to 1250.
            for (std::size_t i = 0; i < v.size(); i += 3)
                area += cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).length() / 2;
            EXPECT_NEAR(area, amount * 10000, 1) << enumName(fill) << amount;
        }
    }
}

TEST_F(WidgetTest, ModelOnAPageIsHiddenFromCameras)
{
    load(R"(objects:
      - {name: eye, at: [640, 360, -50], components: {Camera: {}}}
      - {name: page, components: {Canvas: {}}, children: [{name: model, components: {MeshRenderer: {}}}]})");
    MeshRenderer& model = *at("page/model").get<MeshRenderer>();
    Mesh& mesh = model.editMesh();
    mesh.vertices = {{Vec3::zero}, {Vec3::up}, {Vec3::right}};
    mesh.surfaces = {{{0, 1, 2}}};
    // The vertices and surfaces were written directly, so the mesh has to be told that they
    // changed.
    mesh.changed();
    step();
    // The overlay refers to the model's own mesh, not to a copy.
    EXPECT_EQ(overlay().at(0).mesh, &mesh);
    EXPECT_FALSE(model.isVisible());

    model.object().setParent(nullptr);
    step();
    EXPECT_TRUE(overlay().empty());
    EXPECT_TRUE(model.isVisible());
}

// Painting a large picture takes tens of milliseconds, which a scene's load spends rather than the frame that first
// shows a page that it keeps hidden. Small ones and other graphics wait for that frame.
TEST_F(WidgetTest, LargePicturesOfHiddenPagesArePaintedWhileTheSceneLoads)
{
    const std::string rings = "{size: 400, detail: 1, shapes: [{circle: [200, 200, 150], stroke: 2}]}";
    // One page is hidden by being inactive and the other by an alpha of 0; the large picture must
    // be ready in both.
    loadPage(
        "{name: map, active: false, children: [{name: rings, rect: {size: 400}, components: {Image: {sprite: " + rings +
        "}}}, {name: icon, rect: {size: 40}, components: {Image: {sprite: {size: 40, shapes: [{circle: "
        "[20, 20, 10]}]}}}}]}, {name: faded, components: {CanvasGroup: {alpha: 0}}, children: [{name: "
        "rings, rect: {size: 400}, components: {Image: {sprite: " +
        rings + "}}}]}");
    const auto shownAs = [](const std::string& path) {
        // Asks for the version shown at scale 1 and leaves its pixels alone, since reading the
        // picture would paint it and spoil the check.
        return Texture::sharpened(at("page/" + path).get<Image>()->sprite, 1);
    };
    EXPECT_TRUE(shownAs("map/rings")->isPainted());
    EXPECT_TRUE(shownAs("faded/rings")->isPainted());
    EXPECT_FALSE(shownAs("map/icon")->isPainted());

    // The page then shows that very picture.
    at("page/map").setActive(true);
    step();
    const Texture* painted = shownAs("map/rings").get();
    EXPECT_TRUE(std::ranges::any_of(
        overlay(), [&](const OverlayItem& item) { return item.material && item.material->texture.get() == painted; }));
}

} // namespace

// A large size counts down on pages small enough to send again in a moment, and every glyph stays inside its page.
TEST_F(WidgetTest, GlyphPagesFitTheirSize)
{
    for (const auto& [size, largestPage] : {std::pair{14.f, 256}, {26.f, 512}, {96.f, 256}, {320.f, 1024}}) {
        SCOPED_TRACE(size);
        for (const char32_t character : std::u32string_view(U"0123456789WMgjÅ")) {
            const GlyphAtlas::Glyph& glyph = GlyphAtlas::get(true, size).glyph(character, 0);
            // Ends the test here if there is no page, as the lines below read through it.
            ASSERT_TRUE(glyph.page);
            EXPECT_LE(glyph.page->picture().width, largestPage);
            EXPECT_GE(glyph.uv.min.x, 0);
            EXPECT_GE(glyph.uv.min.y, 0);
            EXPECT_LE(glyph.uv.max.x, 1);
            EXPECT_LE(glyph.uv.max.y, 1);
        }
    }
}
