// Content that nothing refers to, and components that nothing places.

#include "dev/check/Check.h"
#include "dev/check/SourceScan.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/scene/TypeInfo.h"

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
            if (!findings.usedItems.contains(fmt::format("{}/{}", folder, name)) && !isNamedInCode(name, texts))
                findings.note(fmt::format("nothing uses {}/{}", folder, name));

    folders.insert("scenes");
    for (const std::string& file : Content::files()) {
        const std::string folder = file.substr(0, file.find('/'));
        const bool holdsItems = folders.contains(folder) && file.ends_with(".yaml");
        if (!holdsItems && folder != file && folder != "shaders" && !texts.contains(folder) && !texts.contains(file))
            findings.note("nothing reads content/" + file);
    }
}

void checkUnplacedComponents(Findings& findings)
{
    std::set<std::string> placed(Content::usage().components.begin(), Content::usage().components.end());
    for (const SourceMention& added : findInSource("add<", ">"))
        placed.insert(added.name);
    for (const TypeInfo* type : TypeInfo::components())
        if (type->create && !placed.contains(type->name))
            findings.note("nothing places the component " + type->name);
}

const Register<Check> checks{{"unused content", checkUnusedContent}, {"unplaced components", checkUnplacedComponents}};

} // namespace
} // namespace dev
