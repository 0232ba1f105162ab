#include "support/EngineTest.h"

#include "engine/render/Picture.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs quellium-dev. That it passes what is right shows in every journey; these are the ways it has to fail.
class ToolTest : public EngineTest {
protected:
    std::string write(const std::string& name, const std::string& text) const
    {
        const fs::path file = fs::path(userFolder) / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    bool succeeds(const std::string& arguments)
    {
        const std::string file = userFolder + "/output";
        const int status = std::system(fmt::format("'{}' {} >{} 2>&1", program.string(), arguments, file).c_str());
        std::ifstream stream(file);
        output.assign(std::istreambuf_iterator<char>(stream), {});
        return status == 0;
    }

    fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("quellium-dev");
    std::string output;
};

} // namespace

TEST_F(ToolTest, AJourneyFailsAtTheLineThatIsWrong)
{
    const std::string scene = write("scene.yaml", "objects: [{name: box}]");
    const std::pair<std::string, std::string> cases[] = {
        {"\nwiat 1", "j:2: unknown verb 'wiat'; did you mean 'wait'?"},
        {"expect scnee == menu", "j:1: unknown value 'scnee'"},
        {"wait 1 2", "j:1: did not expect '2'"},
        {"for n in 1 2\n save a $n\n expect save a < 2\nend", "j:3 [2]: expected save a < 2: found 2"},
        {"repeat 2\nwait 1", "j:1: this block has no `end`"},
        {"include j", "this file includes itself"},
        {"restart\nwait until active box timeout 1", "j:2: gave up after 1 s"},
        {"expect not x box > 1", "there is no object 'box'"},
        {"load " + scene + "\nsend box hello", "j:2: nothing on box answers 'hello'"},
        {"load " + scene + "\nallow \"*\"\nplace box turn 0 at 3e38,0,0 + 3e38,0,0", "j:3: the game logged a fault"},
    };
    for (const auto& [journey, message] : cases) {
        EXPECT_FALSE(succeeds("drive " + write("j", journey))) << journey;
        EXPECT_THAT(output, HasSubstr(message));
    }
}

TEST_F(ToolTest, TheCheckListsEveryError)
{
    // The tool finds its content beside itself.
    write("src/game.cpp", "Template::named(\"ghost\");\nTemplate::named(\"lamp\");\n"
                          "class relay : public ComponentSingletonPersistent<StaticComponentEvents> {};\n"
                          "auto events = StaticComponentEvents::Instance();\n"
                          "object().broadcast(\"unheard\");\nobject().broadcast(\"propIdActivated\");");
    write("content/templates/lamp.yaml", "components: {Light: {rnage: 3}}");
    write("content/templates/spare.yaml", "name: spare");
    write("content/templates/aid.yaml", "development: true\nname: aid");
    write("content/templates/spinner.yaml", "components: {cubeTest: {}}");
    write("content/scenes/hall.yaml", "objects:\n  - {use: nothing}");
    fs::copy_file(program, userFolder + "/quellium-dev");
    program = userFolder + "/quellium-dev";

    EXPECT_FALSE(succeeds("check --notes"));
    for (const char* line :
         {"templates/lamp.yaml:1: ", "scenes/hall.yaml:2: ", "src/game.cpp:1: unknown template 'ghost'",
          "note: nothing uses templates/spare", " 3 errors"})
        EXPECT_THAT(output, HasSubstr(line));
    EXPECT_THAT(output, testing::Not(HasSubstr("nothing uses templates/lamp")));

    // A template for development needs no user, and a message that its sender lets go unanswered no receiver.
    EXPECT_THAT(output, HasSubstr("src/game.cpp:5: nobody answers the message 'unheard'"));
    for (const char* unlisted : {"templates/aid", "'propIdActivated'"})
        EXPECT_THAT(output, testing::Not(HasSubstr(unlisted)));

    // A component may be marked as placed nowhere, and a manager that lives for the whole run is made by its use.
    EXPECT_THAT(output, HasSubstr("note: nothing places the component pingPong"));
    EXPECT_THAT(output, HasSubstr("content places the component cubeTest, which is marked as placed nowhere"));
    for (const char* unlisted : {"component Notes", "component StaticComponentEvents"})
        EXPECT_THAT(output, testing::Not(HasSubstr(unlisted)));
}

TEST_F(ToolTest, TheCheckHoldsTheStoryTableToItsPlanets)
{
    // Both steps land on the same generated planet of that cell; the station gives a seed that a planet could have.
    write("content/templates/story/storyTable.yaml",
          "components:\n  storyManager:\n    staticPlanets:\n"
          "      - {storyId: 0, <<: &ostrel {systemName: Piaky, systemLocation: {x: 4998, y: 4999}, seedReplacement: "
          "412979874}, planetName: Ostrel, planetTemp: 118}\n"
          "      - {storyId: 1, <<: *ostrel, planetName: Ostrel, planetTemp: 400, fogColor: 202020}\n"
          "      - {storyId: 2, <<: *ostrel, station: true}\n");
    write("src/game.cpp", "");
    fs::copy_file(program, userFolder + "/quellium-dev");
    program = userFolder + "/quellium-dev";

    EXPECT_FALSE(succeeds("check"));
    for (const char* line :
         {"step 1 shares its planet with step 0, but not its name, climate and colours",
          "step 1: 400 degrees asks for a suit upgrade", "step 2: a station needs a negative seed", " 3 errors"})
        EXPECT_THAT(output, HasSubstr(line));
    EXPECT_THAT(output, testing::Not(HasSubstr("step 0:")));
}

TEST_F(ToolTest, TheCheckNotesASolidBoxThatFillsOpenAir)
{
    // A box round a tapered column is as wide at the top as at the foot. A turned slab's box turns with it, and a
    // twig's spare room is too small to stop anything.
    write("content/models/yard.yaml", "parts:\n"
                                      "  - {box: [2, 9, 2], taper: 0.3, solid: box}\n"
                                      "  - {box: [10, 1, 10], turn: [10, 30, 14], solid: box}\n"
                                      "  - {box: [2, 9, 2], taper: 0.3, at: [5, 0, 0], solid: hull}\n"
                                      "  - {cylinder: [0.1, 1], taper: 0.2, at: [9, 0, 0], solid: box}\n");
    write("src/game.cpp", "");
    fs::copy_file(program, userFolder + "/quellium-dev");
    program = userFolder + "/quellium-dev";

    EXPECT_TRUE(succeeds("check --notes"));
    EXPECT_THAT(output, HasSubstr("note: content/models/yard.yaml:2: the solid box holds 2.2 times"));
    for (const char* unlisted : {"yard.yaml:3", "yard.yaml:4", "yard.yaml:5"})
        EXPECT_THAT(output, testing::Not(HasSubstr(unlisted)));
}

TEST_F(ToolTest, TheStandOffSurveyRunsOnlyWhenNamed)
{
    // A plate under a box that is lifted off it, in a scaled group: the figures are of the world, after the group's
    // scale and the box's own offset. A box below its plate is no stand-off.
    write("content/models/plate.yaml", "parts: [{box: [4, 0.2, 4]}]");
    write("content/scenes/yard.yaml",
          "objects:\n  - {name: raised, at: [0, 1, 0], scale: 2, children: [\n"
          "      {name: lid, model: plate, at: [10, 0, 0], components: {BoxCollider: {center: [0, 1, 0], size: [4, "
          "1, 4]}}},\n"
          "      {name: low, model: plate, at: [20, 0, 0], components: {BoxCollider: {center: [0, -1, 0], size: [4, "
          "1, 4]}}}]}\n");
    // A beast that only the planets' pools place, whose round solid on its root stands well off the block drawn on its
    // part, above it and to every side.
    write("content/models/block.yaml", "parts: [{box: 4}]");
    write("content/templates/beast.yaml",
          "components: {CapsuleCollider: {radius: 4, height: 10}}\nchildren: [{name: body, model: block}]\n");
    write("content/templates/pools.yaml",
          "components: {scenePropsManager: {genProps: [{type: animal, propObjects: [{propObject: beast}]}]}}\n");
    write("src/game.cpp", "");
    fs::copy_file(program, userFolder + "/quellium-dev");
    program = userFolder + "/quellium-dev";

    const std::string finding = "yard/raised/lid: its solid stands up to 2.8 m above its drawn top over 64 m2";
    EXPECT_TRUE(succeeds("check --notes"));
    EXPECT_THAT(output, testing::Not(HasSubstr("drawn top")));
    EXPECT_TRUE(succeeds("check --notes --with standOff"));
    EXPECT_THAT(output, HasSubstr(finding));
    EXPECT_THAT(output, testing::Not(HasSubstr("raised/low")));
    EXPECT_THAT(output,
                HasSubstr("pooled templates/beast: its solid stands up to 2.9 m above its drawn top over 16 m2"));
    for (const char* axis : {"x", "z"})
        EXPECT_THAT(output, HasSubstr(fmt::format("pooled templates/beast: its solid stands up to 2.0 m off its drawn "
                                                  "side along {}",
                                                  axis)));
    EXPECT_FALSE(succeeds("check --with standof"));
    EXPECT_THAT(output, HasSubstr("no check is named standof"));
}

TEST_F(ToolTest, TheOverlapSurveyFindsFacesThatFightOnOnePlane)
{
    // Plates laid over a red one: a blue one level with it fights it, a blue one lifted 5 cm and a red one level with
    // it do not, nor does one that is not shown. Two of the blue ones in one model fight as well. A pair that fights
    // inside a closed block is not seen; one under an open-sided roof is, and so is one inside a block of light, and
    // one whose middle only a post stands on.
    write("content/models/red.yaml", "parts: [{box: [4, 0.2, 4], color: ff0000}]");
    write("content/models/blue.yaml", "parts: [{box: [4, 0.2, 4], color: 0000ff}]");
    write("content/models/pair.yaml", "parts: [{box: [4, 0.2, 4], color: 0000ff}, {box: [4, 0.2, 4], at: [2, 0, 0]}]");
    write("content/models/block.yaml", "parts: [{box: [12, 2, 12], color: 00ff00}]");
    write("content/models/roof.yaml", "parts: [{box: [12, 0.2, 12], color: 00ff00}]");
    write("content/models/post.yaml", "parts: [{box: [1.6, 3, 1.6], color: 00ff00}]");
    write("content/models/beam.yaml", "parts: [{box: [12, 2, 12], color: 00ff00, material: {shader: additive}}]");
    write("content/scenes/yard.yaml", "objects:\n"
                                      "  - {name: floor, model: red}\n"
                                      "  - {name: level, model: blue, at: [2, 0, 2]}\n"
                                      "  - {name: lifted, model: blue, at: [-2, 0.05, 2]}\n"
                                      "  - {name: alike, model: red, at: [-2, 0, -2]}\n"
                                      "  - {name: hidden, active: false, model: blue, at: [2, 0, -2]}\n"
                                      "  - {name: pair, model: pair, at: [20, 0, 0]}\n"
                                      "  - {name: under, model: red, at: [40, 0, 0]}\n"
                                      "  - {name: inBlock, model: blue, at: [42, 0, 2]}\n"
                                      "  - {name: block, model: block, at: [40, 0, 0]}\n"
                                      "  - {name: open, model: red, at: [60, 0, 0]}\n"
                                      "  - {name: underRoof, model: blue, at: [62, 0, 2]}\n"
                                      "  - {name: roof, model: roof, at: [60, 1, 0]}\n"
                                      "  - {name: lit, model: red, at: [80, 0, 0]}\n"
                                      "  - {name: inBeam, model: blue, at: [82, 0, 2]}\n"
                                      "  - {name: beam, model: beam, at: [80, 0, 0]}\n"
                                      "  - {name: mat, model: red, at: [100, 0, 0]}\n"
                                      "  - {name: onMat, model: blue, at: [102, 0, 2]}\n"
                                      "  - {name: post, model: post, at: [101, 0, 1]}\n");
    write("src/game.cpp", "");
    fs::copy_file(program, userFolder + "/quellium-dev");
    program = userFolder + "/quellium-dev";

    EXPECT_TRUE(succeeds("check --notes"));
    EXPECT_THAT(output, testing::Not(HasSubstr("on one plane")));
    EXPECT_TRUE(succeeds("check --notes --with overlaps"));
    // Their tops, 2 by 2; their bottoms look down, at the ground.
    EXPECT_THAT(output,
                HasSubstr("yard/floor and yard/level: faces on one plane in another look overlap over 4.00 m2"));
    EXPECT_THAT(output, HasSubstr("yard/pair: faces on one plane in another look overlap over"));
    EXPECT_THAT(output, HasSubstr("yard/open and yard/underRoof: faces on one plane"));
    EXPECT_THAT(output, HasSubstr("yard/inBeam and yard/lit: faces on one plane"));
    EXPECT_THAT(output, HasSubstr("yard/mat and yard/onMat: faces on one plane"));
    for (const char* apart : {"lifted", "alike", "hidden", "inBlock"})
        EXPECT_THAT(output, testing::Not(HasSubstr(apart))) << apart;
}

TEST_F(ToolTest, AShotFramesItsSubjectWhereverItIs)
{
    const std::string model = write("far.yaml", "{box: 40, at: [900, 50, 0], color: ff0000}");
    const std::string file = userFolder + "/shot.png";
    ASSERT_TRUE(succeeds(fmt::format("shot models {} --size 100 --angles 3 -o {}", model, file))) << output;

    std::ifstream stream(file, std::ios::binary);
    const auto sheet = Picture::decode(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), {}));
    ASSERT_TRUE(sheet && sheet->height == 100 && sheet->width >= 300);
    for (const int x : {50, 152, 254}) {
        const Color32 middle = sheet->pixels[55 * sheet->width + x];
        EXPECT_GT(middle.r, 2 * middle.b);
    }
}

// A story level seeds the game's generator from the story's seed, whoever plays it: loaded by itself, 0, and reached
// from the star map, its planet's. The run's seed must still reach play there.
TEST_F(ToolTest, TheSeedReachesPlayInAStoryLevel)
{
    for (const std::string planetSeed : {"", " currentPlanetSeed 196272039"}) {
        const std::string journey =
            write("j", "save menuFirstLoaded 1 storyId 3" + planetSeed + "\nboot\nload level3\nwait 1\nprint nextdraw");
        const auto drawnWith = [&](int seed) {
            EXPECT_TRUE(succeeds(fmt::format("drive --seed {} {}", seed, journey))) << output;
            return output;
        };
        const std::string first = drawnWith(2);
        EXPECT_EQ(drawnWith(2), first) << planetSeed;
        EXPECT_NE(drawnWith(3), first) << planetSeed;
    }
}
