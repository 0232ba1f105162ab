// Names that lead nowhere: scenes, templates, input actions and messages, in content and in code.

#include "dev/check/Check.h"
#include "dev/check/SourceScan.h"
#include "engine/content/Content.h"
#include "engine/input/Bindings.h"
#include "engine/scene/Scenes.h"
#include "foundation/build/vrxBuildInfo.h"

#include <fmt/core.h>

namespace dev {
namespace {

using namespace engine;

// The texts that are the whole first argument of a call.
std::vector<SourceMention> firstArguments(std::initializer_list<std::string_view> functions)
{
    // The search stops at the first closing bracket, so the text found should hold the literal,
    // its closing quote and whatever follows. For named("door") that is door and a quote, which is
    // kept, as it would be with a comma after the quote. In named("door" + suffix) a space follows
    // the quote, so the call is dropped: its full name is known only at run time.
    std::vector<SourceMention> found;
    for (const std::string_view function : functions)
        for (const SourceMention& call : findInSource(fmt::format("{}(\"", function), ")"))
            if (const std::size_t quote = call.name.find('"'); quote != std::string::npos)
                if (quote + 1 == call.name.size() || call.name[quote + 1] == ',')
                    found.push_back({call.name.substr(0, quote), call.where});
    return found;
}

std::set<std::string> plannedScenes()
{
    std::set<std::string> planned(vrxBuildInfo::SCENES_IN_BUILD.begin(), vrxBuildInfo::SCENES_IN_BUILD.end());
    // The game loads these by name, though the table leaves them out.
    planned.insert({"androidPermissions", "genSpace"});
    return planned;
}

// How grave a missing scene is depends on who names it. A planned one is noted once, in the first
// loop, and passed over in the later ones; any other is an error when content names it and a note
// when code does.
void checkSceneNames(Findings& findings)
{
    const std::set<std::string> planned = plannedScenes();
    for (const std::string& name : planned)
        if (!Scenes::exists(name))
            findings.note(fmt::format("the planned scene '{}' is not authored yet", name));

    const auto problemWith = [&](const std::string& name, const std::string& where) {
        return where + ": " + unknownName("scene", name, Scenes::names());
    };
    for (const Node& name : Content::usage().sceneNames)
        if (!Scenes::exists(name.text()) && !planned.contains(name.text()))
            findings.error(problemWith(name.text(), name.where()));
    // Code also names scenes that only other platforms have.
    for (const auto& [name, where] : firstArguments({"Scenes::load"}))
        if (!Scenes::exists(name) && !planned.contains(name))
            findings.note(problemWith(name, where));
}

void checkTemplateNames(Findings& findings)
{
    for (const auto& [name, where] : firstArguments({"Template::named"}))
        if (!Content::has("templates", name))
            findings.error(where + ": " + unknownName("template", name, Content::names("templates")));
}

void checkActionNames(Findings& findings)
{
    // Bindings::of is called only for what it throws on a name it rejects; attempt lists that
    // under the place in the source, and the result is not used.
    for (const SourceMention& action :
         firstArguments({"Input::held", "Input::pressed", "Input::released", "Input::axis", "Input::bindingName"}))
        findings.attempt(action.where, [&] { Bindings::of(action.name); });
}

void checkMessages(Findings& findings)
{
    // Holds views, not copies, so the type information must outlive this set.
    std::set<std::string_view> answered;
    for (const TypeInfo* type : TypeInfo::components()) {
        for (const MessageInfo& message : type->messages)
            answered.insert(message.name);
        // Names a component type declares as knowingly unanswered count as answered, which keeps
        // them out of the notes.
        answered.insert(type->unansweredSends.begin(), type->unansweredSends.end());
    }
    // The leading dot or arrow end matches calls made on an object, such as door.send("open") or
    // door->send("open"). A bare send("open") is not looked at.
    for (const auto& [name, where] : firstArguments({".send", ">send", ".broadcast", ">broadcast"}))
        if (!answered.contains(name))
            findings.note(fmt::format("{}: nobody answers the message '{}'", where, name));
}

const Register<Check> checks{{"scene names", checkSceneNames},
                             {"template names", checkTemplateNames},
                             {"action names", checkActionNames},
                             {"messages", checkMessages}};

} // namespace
} // namespace dev
