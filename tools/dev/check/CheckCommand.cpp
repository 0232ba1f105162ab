/*
 * Builds every asset, template and scene in a sandbox with no display, then runs the registered
 * checks over what the building brought to light. Failures become lines in one Findings, which
 * also takes in the faults from the sandbox's log, and the exit status follows from it. The checks
 * must come after the building, since they read the usage it gathers and the used items recorded
 * along the way.
 */
#include "dev/Command.h"
#include "dev/Sandbox.h"
#include "dev/check/Check.h"
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace dev {
namespace {

// Building an item asks for the item itself, which is not a use of it.
void build(Findings& findings, const std::string& item, const std::function<void()>& work)
{
    findings.attempt(item, work);
    // Emptying the list here keeps one item's requests from being counted for the next. A build of
    // scenes/a that asks for scenes/a and templates/b records only templates/b, and does so even
    // if the build threw, as attempt has caught that.
    for (const std::string& asked : std::exchange(Content::usage().items, {}))
        if (asked != item)
            findings.usedItems.insert(asked);
}

void buildAll(Findings& findings, std::string_view folder, const std::function<void(const std::string&)>& buildOne)
{
    // The outer attempt covers a failure to list the folder; the one inside build lets the
    // remaining items go on after a broken one.
    findings.attempt(std::string(folder), [&] {
        for (const std::string& name : Content::names(folder))
            build(findings, fmt::format("{}/{}", folder, name), [&] { buildOne(name); });
    });
}

// Building one may bring up more.
void buildTemplatesWrittenInPlace(Findings& findings)
{
    std::size_t built = 0;
    // Each pass walks its own copy of the list, so templates that turn up meanwhile wait for the
    // next pass. With 3 at first and 2 more found, the passes build 3, then all 5, and the third
    // look finds no growth and ends.
    for (std::vector<Template> all; (all = Template::writtenInPlace()).size() > built; built = all.size())
        for (const Template& written : all)
            build(findings, "a template written in place", [&] { *written; });
}

void buildEverything(Findings& findings)
{
    Content::usage();
    for (const AssetKind& kind : AssetKind::all())
        buildAll(findings, kind.folder, [&](const std::string& name) { kind.load(name); });
    buildAll(findings, "templates", [](const std::string& name) { *Template::named(name); });
    // The scene goes by the last part of its name; with no slash, npos + 1 wraps to 0 and the
    // whole name is kept.
    buildAll(findings, "scenes", [](const std::string& name) { Scenes::build(name.substr(name.rfind('/') + 1)); });
    buildTemplatesWrittenInPlace(findings);
}

int run(Arguments& arguments)
{
    const bool strict = arguments.flag("--strict");
    const bool listNotes = arguments.flag("--notes") || strict;
    const std::vector<std::string> named = arguments.options("--with");
    for (const std::string& name : named)
        if (!Register<Check>::all().contains(name))
            throw std::runtime_error("no check is named " + name);
    if (!arguments.rest().empty())
        throw std::runtime_error("check takes only options");

    Sandbox sandbox({.display = Settings::Display::none});
    Findings findings;
    buildEverything(findings);
    // Naming a check only adds to the run: those not marked onlyWhenNamed run regardless.
    for (const auto& [name, check] : Register<Check>::all())
        if (!check.onlyWhenNamed || std::ranges::find(named, name) != named.end())
            findings.attempt(std::string(name), [&, &check = check] { check.run(findings); });
    for (const Log::Line& line : sandbox.log)
        if (line.fault)
            findings.error(line.text);

    if (listNotes)
        for (const std::string& note : findings.notes)
            fmt::print("note: {}\n", note);
    for (const std::string& error : findings.errors)
        fmt::print("{}\n", error);
    fmt::print("{} scenes and {} templates checked: {} errors, {} notes\n", Content::names("scenes").size(),
               Content::names("templates").size(), findings.errors.size(), findings.notes.size());
    // With no errors and 3 notes this gives 0, or 1 under --strict.
    return findings.errors.empty() && (!strict || findings.notes.empty()) ? 0 : 1;
}

const Register<Command> command{{"check", R"([--notes] [--strict] [--with NAME]...
    Builds all content and lists every error. Notes are about things unused or not made yet: --notes lists them, and
    --strict also fails on them. --with runs a survey that runs only when named, as standOff.)",
                                 run}};

} // namespace

void Findings::attempt(const std::string& subject, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        // Only a std::exception is turned into a line; anything else thrown passes through to the
        // caller.
        const std::string text = failure.what();
        error(text.starts_with("content/") ? text : subject + ": " + text);
    }
}

} // namespace dev
