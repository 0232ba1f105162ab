#pragma once

#include "engine/content/Node.h"

// The content folder. It is indexed once, and names are only ever looked up in that index, never made into paths.
// The item "world/door" of the folder "templates" is the file templates/world/door.yaml, or else the entry
// `door` of the file templates/world.set.yaml, which holds a family of small items.
namespace engine::Content {

// Throws when the folder does not exist.
void open(const std::string& folder);
void close();
// Adds or replaces a file in memory only, such as "templates/crate.yaml". For tests and tools.
void addFile(const std::string& path, std::string text);
// Goes up whenever the content changes, by an open or an added file, so that a copy of something read from it can tell
// that it has to be read again.
unsigned version();

bool has(std::string_view folder, std::string_view name);
// Throws a ContentError, which points at `askedBy` when given, if there is no such item.
Node item(std::string_view folder, std::string_view name, const Node& askedBy = {});
// All items of a folder, sorted.
std::vector<std::string> names(std::string_view folder);

// A file at the top of the folder, such as "input"; none when it is missing.
Node optionalFile(std::string_view name);
// Any file as it stands, by its path with extension, such as "shaders/lit.vert".
std::optional<std::string> text(std::string_view path);
// The paths of all files, sorted.
std::vector<std::string> files();

// What has been asked for so far, for the content check.
struct Usage {
    // "folder/name" of each item.
    std::vector<std::string> items;
    std::vector<Node> sceneNames;
    std::vector<std::string> components;
    // Parts solid by a box that holds far more than they do, each as "file:line: what".
    std::vector<std::string> looseSolids;
};

// Usage is recorded only after the first call.
Usage& usage();
// Null until then, so that what only the check needs costs nothing in play.
Usage* recording();
// Records that content names an item without loading it yet. Throws if there is no such item.
void mention(std::string_view folder, const Node& name);
void mentionScene(const Node& name);
void mentionComponent(std::string_view name);

} // namespace engine::Content
