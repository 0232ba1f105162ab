/*
 * Paints textures from short recipes and checks their pixels, sizes and sharing. Most tests use a
 * 20-unit square, so that positions and areas can be worked out by hand whatever resolution the
 * picture has. Sharper versions come from Texture::sharpened and may be painted singly or together
 * through paintAll. The last tests cover the size of a render target and the recipes that must
 * throw.
 */
#include "support/EngineTest.h"
#include "support/RefusedThreads.h"

#include "engine/render/Texture.h"

namespace {

class TextureTest : public EngineTest {
protected:
    static Asset<Texture> texture(const std::string& recipe)
    {
        return Asset<Texture>::from(Node::parse(recipe, "test"));
    }
    static Asset<Texture> drawing(const std::string& shapes) { return texture("{size: 20, shapes: [" + shapes + "]}"); }

    // At a point of a 20-unit recipe, y down.
    static Color32 pixel(const Asset<Texture>& sprite, float x, float y)
    {
        // Rows are stored from the bottom up, hence the flip: at 20 pixels a side, y 0.1 gives row
        // 19, the top one. Keep y above 0 and x below 20: y 0 gives a row past the last, for which
        // at throws, and x 20 reads from the next row.
        const Picture& picture = sprite->picture();
        return picture.pixels.at(floorToInt((1 - y / 20) * picture.height) * picture.width +
                                 floorToInt(x / 20 * picture.width));
    }
};

TEST_F(TextureTest, ShapesCoverTheirArea)
{
    // Expected areas are in square units out of 400. The cut rectangle loses two corner triangles
    // of 8 each, 384 in all. A stroke of 2 lies half on either side of radius 8, so it covers pi
    // times 81 - 49 = 32. The path with two squares runs the same way round both, so its hole of
    // 100 depends on even-odd filling.
    const std::pair<std::string, float> cases[] = {
        {"{rect: [2.3, 2.3, 10, 10]}", 100},
        {"{rect: [0, 0, 20, 20], cut: [4, 0, 4, 0]}", 384},
        {"{circle: [10, 10, 8]}", pi * 64},
        {"{circle: [10, 10, 8], stroke: 2}", pi * 32},
        {"{arc: [10, 10, 8, 0, 90], inner: 4}", pi * 12},
        {"{path: 'M2 10a8 8 0 0 1 8-8v8z'}", pi * 16},
        {"{path: 'M2 10A8 8 0 1 0 10 2V10Z'}", pi * 48},
        {"{path: 'M0 0H20V20H0Z m5 5h10v10h-10z'}", 300},
        {"{rect: [-5, -5, 50, 50]}, {rect: [0, 0, 20, 5], erase: true}", 300},
        {"{rect: [9, 0, 2, 4], repeat: 4}", 32},
        {"{rect: [1.8, 0, 0.4, 20], repeat: 3, step: [6, 0]}", 24},
        {"{rect: [8, 3, 4, 4], blur: 4}, {circle: [13, 14, 1], blur: 2}", 16 + pi},
        {"{polygon: [0, 0, 4, 0, 0, 4], mirror: both}", 32}};
    for (const auto& [shapes, expected] : cases) {
        const Picture picture = drawing(shapes)->picture();
        float covered = 0;
        for (const Color32 color : picture.pixels)
            covered += color.toColor().a;
        // Scales the covered share to the 400 square units, which makes the result independent of
        // resolution: 800 covered pixels out of 1600 are 200.
        EXPECT_NEAR(covered * 400 / countOf(picture.pixels), expected, 1) << shapes;
    }
}

TEST_F(TextureTest, RecipesCountFromTheTopAndColorBleedsIntoClearPixels)
{
    const Asset<Texture> sprite = drawing("{rect: [0, 0, 10, 10], gradient: {colors: [ff0000, 0000ff], to: [0, 10]}}");
    EXPECT_GT(pixel(sprite, 5, 0.1f).r, 245);
    EXPECT_GT(pixel(sprite, 5, 9.9f).b, 245);
    EXPECT_EQ(pixel(sprite, 15, 15).a, 0);
    // The clear pixel carries the blue of the gradient's lower end. Were it black, filtering
    // across the edge would mix a dark rim into the shape.
    EXPECT_GT(pixel(sprite, 15, 15).b, 245);

    // A clear row takes the colours of the nearest painted one, above or below.
    const Asset<Texture> bands = drawing("{rect: [0, 0, 20, 4], color: ff0000}, {rect: [0, 16, 20, 4], color: 0000ff}");
    for (const auto& [y, red] : {std::pair{6.f, 255}, {14.f, 0}}) {
        EXPECT_EQ(pixel(bands, 10, y).a, 0);
        EXPECT_EQ(pixel(bands, 10, y).r, red);
        EXPECT_EQ(pixel(bands, 10, y).b, 255 - red);
    }
}

TEST_F(TextureTest, RecipeIsRepaintedToFitUntilItIsEdited)
{
    const Asset<Texture> sprite = drawing("{text: Ö, at: [10, 10, 12]}");
    EXPECT_EQ(Texture::sharpened(sprite, 1.5f)->picture().width, 30);
    EXPECT_GE(Texture::sharpened(sprite, 12)->picture().width, 240);
    // Nearly equal densities share one texture, so a tiny change of scale does not paint another.
    EXPECT_EQ(Texture::sharpened(sprite, 12), Texture::sharpened(sprite, 12.01f));

    const std::uint64_t before = sprite->revision();
    sprite->edit();
    EXPECT_NE(sprite->revision(), before);
    // After an edit the recipe no longer describes the pixels, so there is nothing sharper to
    // paint and the sprite itself comes back.
    EXPECT_EQ(Texture::sharpened(sprite, 12), sprite);
}

TEST_F(TextureTest, SpritesPaintedTogetherAreThosePaintedOneByOne)
{
    const std::string recipes[] = {"{text: Ö, at: [10, 10, 12]}", "{circle: [10, 10, 8], stroke: 2, blur: 1}",
                                   "{path: 'M2 10A8 8 0 1 0 10 2V10Z', gradient: {colors: [ff0000, 0000ff]}}"};
    std::vector<Asset<Texture>> together;
    // Plain pointers that own nothing; together keeps the textures alive until they are painted
    // and compared.
    std::vector<const Texture*> pointers;
    for (const std::string& recipe : recipes)
        for (const float density : {1.f, 3.f, 7.5f, 12.f}) {
            together.push_back(Texture::sharpened(drawing(recipe), density));
            pointers.push_back(together.back().get());
        }
    const Asset<Texture> portrait = texture("{size: 20, portrait: {model: {parts: [{box: [1, 1, 1]}]}}}");
    pointers.push_back(portrait.get());
    Texture::paintAll(pointers);

    for (std::size_t index = 0; index < together.size(); ++index) {
        // Each recipe was added at four densities in a row, so entries 0 to 3 belong to the first,
        // 4 to 7 to the second.
        const std::string& recipe = recipes[index / 4];
        const Picture& alone = Texture::sharpened(drawing(recipe), together[index]->picture().width / 20.f)->picture();
        EXPECT_TRUE(std::ranges::equal(alone.pixels, together[index]->picture().pixels, [](Color32 a, Color32 b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        })) << recipe;
    }
    EXPECT_EQ(portrait->picture().width, 80);

    // Where no thread can be started, this one paints them all.
    const Asset<Texture> more[] = {drawing(recipes[0]), drawing(recipes[1])};
    {
        // Threads are refused only within these braces; the comparison after them paints its own
        // copy under normal conditions.
        const RefusedThreads refused;
        const Texture* const unpainted[] = {more[0].get(), more[1].get()};
        EXPECT_NO_THROW(Texture::paintAll(unpainted));
    }
    EXPECT_EQ(more[1]->picture().pixels, drawing(recipes[1])->picture().pixels);
}

TEST_F(TextureTest, PortraitFramesTheNearestSurfaceWithoutADisplay)
{
    // The red cube stands nearer the viewer and hides the middle of the blue box. The blue box is
    // 4 high and 2 wide, so a frame that fits its height leaves clear room at the sides.
    const Asset<Texture> sprite = texture(R"({size: 20, portrait: {turn: 0, tilt: 0, model: {parts: [
        {box: [1, 1, 1], at: [0, 0, -5], color: ff0000}, {box: [2, 4, 1], color: 0000ff}]}}})");
    EXPECT_GT(pixel(sprite, 10, 10).r, 100);
    EXPECT_GT(pixel(sprite, 10, 2).b, 100);
    EXPECT_EQ(pixel(sprite, 10, 2).a, 255);
    EXPECT_EQ(pixel(sprite, 2, 10).a, 0);
}

// Authored, shown, drawn.
TEST(FittedTargetTest, ATargetIsDrawnAtThePixelsItIsShownAtInStepsAndInItsShape)
{
    // The longer side goes up to a multiple of 16 but not past the authored size, and the other
    // follows in proportion: 100 becomes 112, 300 stops at 256. For 720x411 shown at 100x300, the
    // height needs a width of about 526, which becomes 528 and gives 301. A shown size of zero
    // means the authored one.
    const std::tuple<PixelSize, Vec2, PixelSize> cases[] = {
        {{256, 256}, {100, 100}, {112, 112}}, // a face in the dialogue box at 1280x720
        {{256, 256}, {112, 112}, {112, 112}},
        {{256, 256}, {3, 3}, {16, 16}},
        {{256, 256}, {300, 300}, {256, 256}},
        {{256, 256}, {}, {256, 256}},
        {{10, 10}, {4, 4}, {10, 10}},
        {{720, 411}, {360, 205}, {368, 210}},
        // Stretched out of shape, it covers both sides and keeps its own.
        {{720, 411}, {100, 300}, {528, 301}},
        {{160, 320}, {40, 80}, {40, 80}},
        {{20, 10}, {5, 5}, {16, 8}},
    };
    for (const auto& [authored, shown, drawn] : cases) {
        const PixelSize fitted = Texture::fittedTarget(authored, shown);
        EXPECT_EQ(fitted, drawn) << authored.width << "x" << authored.height << " shown at " << toText(shown) << " is "
                                 << fitted.width << "x" << fitted.height;
    }
}

TEST_F(TextureTest, WrongRecipesAreRefused)
{
    for (const char* shape : {"{path: 'M0 0 X'}", "{path: 'M0 0L4'}", "{path: 'M0 0Z 1'}", "{circle: [1, 2]}",
                              "{line: [0, 0, 1, 1]}", "{circle: [1, 2, 3], cut: 2}", "{color: white}"})
        EXPECT_THROW(drawing(shape), ContentError) << shape;
    // A border of 5 on both sides needs 10 units, more than the 8 there are.
    for (const char* recipe : {"{target: [0, 10]}", "{portrait: no/such/model}", "{size: 8, border: 5, shapes: []}"})
        EXPECT_THROW(texture(recipe), ContentError) << recipe;
}

} // namespace
