/*
 * Keeps an index of the content files by their path and answers all lookups from it. An item is
 * looked for as a file of its own first, then as an entry of a set. Files are parsed when first
 * needed and the result is kept with the index entry. The index has to be filled by open or
 * addFile before anything is found, and once usage() has been called, successful lookups are noted
 * down as well.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine::Content {
namespace {

constexpr std::string_view fileSuffix = ".yaml";
constexpr std::string_view setSuffix = ".set.yaml";

struct File {
    std::filesystem::path location;
    std::optional<std::string> inMemory;
    std::optional<Node> parsed;
};

// The order matters: names() relies on the files of a folder standing next to each other. Entries
// do not move when others are added, so pointers to parsed nodes hold until their file is replaced
// or the index is cleared.
std::map<std::string, File, std::less<>> index;
std::optional<Usage> recorded;
unsigned changes = 0;

std::string joined(std::string_view folder, std::string_view name)
{
    return std::string(folder).append("/").append(name);
}

const Node* parsedFile(std::string path, std::string_view suffix)
{
    const auto found = index.find(path.append(suffix));
    if (found == index.end())
        return nullptr;
    // The path has just been found in the index, so text() either returns something or throws.
    if (!found->second.parsed)
        found->second.parsed = Node::parse(*text(path), "content/" + path);
    return &*found->second.parsed;
}

const Node* setEntry(const std::string& path)
{
    // For "templates/world/door" this looks in templates/world.set.yaml for `door`. There is
    // always a slash, since the paths come from joined().
    const std::size_t slash = path.rfind('/');
    const Node* set = parsedFile(path.substr(0, slash), setSuffix);
    const std::string_view entry = std::string_view(path).substr(slash + 1);
    return set && set->has(entry) ? &(*set)[entry] : nullptr;
}

void requireItem(std::string_view folder, std::string_view name, const Node& askedBy)
{
    if (has(folder, name)) {
        // Noted only once the item is known to exist, so failed lookups do not show up in the
        // usage.
        if (recorded)
            recorded->items.push_back(joined(folder, name));
        return;
    }
    const std::string problem = unknownName(std::string("name in ").append(folder), name, names(folder));
    if (askedBy)
        askedBy.fail(problem);
    throw ContentError(problem);
}

} // namespace

void open(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder))
        throw std::runtime_error("The game's content folder is missing: " + folder);
    ++changes;
    // Paths are stored relative to the folder and with forward slashes on every platform, as
    // content writes them. Files already in the index stay unless one with the same path is found.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            index[entry.path().lexically_relative(folder).generic_string()] = {.location = entry.path()};
}

void close()
{
    // Ends the recording too, so a reference from usage() must not be kept beyond this.
    index.clear();
    recorded.reset();
}

void addFile(const std::string& path, std::string text)
{
    // Replaces the whole entry, which also drops what was parsed from an earlier text.
    index[path] = {.inMemory = std::move(text)};
    ++changes;
}

unsigned version()
{
    return changes;
}

bool has(std::string_view folder, std::string_view name)
{
    const std::string path = joined(folder, name);
    return index.contains(path + std::string(fileSuffix)) || setEntry(path);
}

Node item(std::string_view folder, std::string_view name, const Node& askedBy)
{
    requireItem(folder, name, askedBy);
    const Node* file = parsedFile(joined(folder, name), fileSuffix);
    // requireItem has made sure that one of the two exists, so the entry cannot be null here.
    return file ? *file : *setEntry(joined(folder, name));
}

std::vector<std::string> names(std::string_view folder)
{
    std::vector<std::string> result;
    const std::string prefix = joined(folder, "");
    for (auto file = index.lower_bound(prefix); file != index.end() && file->first.starts_with(prefix); ++file) {
        const std::string name = file->first.substr(prefix.size());
        // Has to be tested first, since a set also ends with the plain suffix. The entry `door` of
        // world.set.yaml is listed as "world/door".
        if (name.ends_with(setSuffix)) {
            for (const Node::Entry& entry : parsedFile(file->first, "")->entries())
                result.push_back(joined(name.substr(0, name.size() - setSuffix.size()), entry.key.text()));
        } else if (name.ends_with(fileSuffix)) {
            result.push_back(name.substr(0, name.size() - fileSuffix.size()));
        }
    }
    // Entries of a set come in the order they were written, not by name.
    std::ranges::sort(result);
    return result;
}

Node optionalFile(std::string_view name)
{
    const Node* file = parsedFile(std::string(name), fileSuffix);
    return file ? *file : Node{};
}

std::optional<std::string> text(std::string_view path)
{
    const auto found = index.find(path);
    if (found == index.end())
        return std::nullopt;
    if (found->second.inMemory)
        return found->second.inMemory;
    // Binary, so that line endings and shader or image bytes arrive unchanged. The file is read
    // again on each call; only parsed nodes are kept.
    std::ifstream stream(found->second.location, std::ios::binary);
    if (!stream)
        throw ContentError("content/" + found->first + ": cannot be read");
    return (std::ostringstream() << stream.rdbuf()).str();
}

std::vector<std::string> files()
{
    std::vector<std::string> paths;
    for (const auto& [path, file] : index)
        paths.push_back(path);
    return paths;
}

Usage& usage()
{
    return recorded ? *recorded : recorded.emplace();
}

Usage* recording()
{
    return recorded ? &*recorded : nullptr;
}

void mention(std::string_view folder, const Node& name)
{
    // Checks the name even when nothing is being recorded.
    requireItem(folder, name.text(), name);
}

void mentionScene(const Node& name)
{
    // Whether the scene exists is not checked here. The node itself is kept, and with it the place
    // where the name was written.
    if (recorded && name && !name.text().empty())
        recorded->sceneNames.push_back(name);
}

void mentionComponent(std::string_view name)
{
    if (recorded)
        recorded->components.emplace_back(name);
}

} // namespace engine::Content
