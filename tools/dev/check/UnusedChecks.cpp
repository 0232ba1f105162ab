// Content that nothing refers to, and components that nothing places.

#include "dev/check/Check.h"
#include "dev/check/SourceScan.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/scene/TypeInfo.h"

#include <cctype>

#include <fmt/core.h>

namespace dev {
namespace {

using namespace engine;

// Code may spell out the whole name, or its folder and build the rest: "species/" or "species/{}".
bool isNamedInCode(const std::string& name, const std::set<std::string>& texts)
{
    const std::string folder = name.substr(0, name.rfind('/') + 1);
    return texts.contains(name) || (!folder.empty() && (texts.contains(folder) || texts.contains(folder + "{}")));
}

// A template that says `development: true` is a tool for whoever makes content, which no scene needs to place.
bool isForDevelopment(const std::string& name)
{
    const Node item = Content::item("templates", name);
    return item.isMap() && item.get("development", false);
}

void checkUnusedContent(Findings& findings)
{
    std::set<std::string> texts;
    for (const SourceMention& text : findInSource("\"", "\""))
        texts.insert(text.name);

    std::set<std::string_view> folders{"templates"};
    for (const AssetKind& kind : AssetKind::all())
        folders.insert(kind.folder);
    for (const std::string_view folder : folders)
        for (const std::string& name : Content::names(folder))
            if (!findings.usedItems.contains(fmt::format("{}/{}", folder, name)) && !isNamedInCode(name, texts) &&
                !(folder == "templates" && isForDevelopment(name)))
                findings.note(fmt::format("nothing uses {}/{}", folder, name));

    folders.insert("scenes");
    for (const std::string& file : Content::files()) {
        const std::string folder = file.substr(0, file.find('/'));
        const bool holdsItems = folders.contains(folder) && file.ends_with(".yaml");
        if (!holdsItems && folder != file && folder != "shaders" && !texts.contains(folder) && !texts.contains(file))
            findings.note("nothing reads content/" + file);
    }
}

// The name that ends a piece of code: "relay" of "if (auto relay".
std::string lastName(std::string_view code)
{
    std::size_t start = code.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '_'))
        --start;
    return std::string(code.substr(start));
}

void checkUnplacedComponents(Findings& findings)
{
    const std::set<std::string> inContent(Content::usage().components.begin(), Content::usage().components.end());
    std::set<std::string> placed = inContent;
    for (const SourceMention& added : findInSource("add<", ">"))
        placed.insert(added.name);
    // A manager that lives for the whole run is made by its first use.
    std::set<std::string> persistent;
    for (const SourceMention& base : findInSource("ComponentSingletonPersistent<", ">"))
        persistent.insert(base.name);
    for (const SourceMention& use : findInSource("", "::Instance()"))
        if (const std::string name = lastName(use.name); persistent.contains(name))
            placed.insert(name);

    for (const TypeInfo* type : TypeInfo::components()) {
        if (!type->create)
            continue;
        if (type->unplaced == Unplaced::no && !placed.contains(type->name))
            findings.note("nothing places the component " + type->name);
        else if (type->unplaced != Unplaced::no && inContent.contains(type->name))
            findings.note("content places the component " + type->name + ", which is marked as placed nowhere");
    }
}

const Register<Check> checks{{"unused content", checkUnusedContent}, {"unplaced components", checkUnplacedComponents}};

} // namespace
} // namespace dev
