/*
 * Turns the words of the `shot` command into one saved image. takeKind picks a row of the table,
 * whose function fills the sandbox and returns pictures; run then joins them with contactSheet and
 * prints the file's path. Errors logged on the way go to stderr, and a fault among them makes the
 * exit code 1 although the image is saved.
 */
#include "dev/Command.h"
#include "dev/shot/ContactSheet.h"
#include "dev/shot/Shots.h"

#include <set>

namespace dev {
namespace {

// `size` serves when --size is not given; it becomes the size of the sandbox's screen.
struct Kind {
    std::string_view name;
    Shots (*shoot)(Sandbox&, Arguments&);
    Size size;
};

constexpr Kind kinds[] = {{"scene", shootScene, {1280, 720}},
                          {"templates", shootTemplates, {360, 300}},
                          {"models", shootModels, {360, 300}},
                          {"textures", shootTextures, {160, 160}},
                          {"animation", shootAnimation, {260, 260}}};

// The kind is a bare word without dashes. If several are given, the first in the table wins, not
// the first typed.
const Kind& takeKind(Arguments& arguments)
{
    for (const Kind& kind : kinds)
        if (arguments.flag(kind.name))
            return kind;
    throw std::runtime_error("a shot of what? See quellium-dev shot --help");
}

// Prints each error once, and says whether a fault was among them.
bool reportErrors(const Sandbox& sandbox)
{
    // Goes by the text alone, so a message repeated in a hundred frames is printed once. The
    // result below looks at the whole log, whatever the level of a line.
    std::set<std::string> printed;
    for (const Log::Line& line : sandbox.log)
        if (line.level == Log::Level::error && printed.insert(line.text).second)
            fmt::print(stderr, "{}\n", line.text);
    return std::ranges::any_of(sandbox.log, &Log::Line::fault);
}

int run(Arguments& arguments)
{
    const Kind& kind = takeKind(arguments);
    const std::string file = arguments.option("-o").value_or(projectFolder() / "build/shots/shot.png");
    const auto sizeText = arguments.option("--size");
    const Size size = sizeText ? Size::parse(*sizeText) : kind.size;
    const int columns = arguments.wholeNumber("--columns", 0);

    Sandbox sandbox({.display = Settings::Display::offscreen,
                     .width = size.width,
                     .height = size.height,
                     .seed = arguments.wholeNumber("--seed", 1)});
    const Shots shots = kind.shoot(sandbox, arguments);
    // Comes before the check for pictures, so that the errors which left none are still printed.
    const bool faulty = reportErrors(sandbox);
    if (shots.pictures.empty())
        throw std::runtime_error("there is nothing to show");
    // A --columns above 0 beats the number the shot asks for; if both are 0, the row length is
    // left open.
    if (!contactSheet(shots.pictures, columns > 0 ? columns : shots.columns).save(file))
        throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);
    return faulty ? 1 : 0;
}

const Register<Command> command{{"shot", R"(KIND ... [-o FILE.png] [--size WxH] [--columns N] [--seed N]
    Saves a picture, by default as build/shots/shot.png. In a contact sheet, --size is that of one cell. A NAME may
    also be the path of a .yaml file anywhere; a PATTERN is a name with wildcards, such as 'world/*'.
  scene NAME [--seconds S] [--view X,Y,Z:X,Y,Z]... [--overview] [--fov DEGREES] [--no-fog] [--no-ui]
        [--boot] [--save KEY=VALUE]...
    Through the scene's own camera, or for each --view from its first point towards its second. --overview shows all
    from above. --boot runs the loader first.
  templates PATTERN... | models PATTERN... [--angles N] [--yaw DEGREES] [--pitch DEGREES] [--seconds S] [--live]
    Yaw 0 looks from -z, at a face. --live keeps the game's components, which are otherwise left out.
  textures PATTERN...
  animation TEMPLATE STATE... [--frames N] [--seconds S] [--yaw DEGREES] [--pitch DEGREES]
    A row for each state, over its clip's length or S seconds. The state `none` plays nothing, which suits effects.)",
                                 run}};

} // namespace
} // namespace dev
