/*
 * Holds parsed content as a tree of values that never change once made. Copies of a node share
 * their data, and whatever alters one, such as merging or filling in parameters, copies the data
 * and goes through the constructor again, which works out the identity and whether parameters are
 * left inside. Reading turns a node into a number, vector, colour or the like, and fails with the
 * file and line when it does not fit. A node without data stands for none.
 */
#include "engine/content/Content.h"
#include "engine/content/NodeData.h"
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>

namespace engine {
namespace {

const Node missing;

// A letter has to follow, so "$5" and a lone "$" remain plain text.
bool isParameter(std::string_view text)
{
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

std::vector<std::string> keysOf(const Node& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map.entries())
        keys.push_back(entry.key.text());
    return keys;
}

const Node& argumentFor(const Node& use, std::string_view name, const Node& arguments)
{
    if (!arguments.has(name))
        use.fail(unknownName("parameter", name, keysOf(arguments)));
    return arguments[name];
}

// Only 6 or 8 digits are taken, which always fit into 32 bits, and the parse has to reach the end,
// so "12345g" is no colour. Six digits get a full alpha: "ff8000" becomes 1, 0.5, 0, 1.
std::optional<Color> hexColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 6)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color namedColor(const Node& use, std::string_view name)
{
    const Node colors = Content::optionalFile("colors");
    if (!colors.has(name))
        use.fail(unknownName("colour", name, keysOf(colors)));
    const Node& color = colors[name];
    // A named colour must be given in digits or as a list. If it could be another name, two that
    // refer to each other would never end.
    if (color.isScalar() && !hexColor(color.text()))
        color.fail("expected rrggbb, rrggbbaa or [r, g, b, a]");
    return color.as<Color>();
}

} // namespace

Node::Node(Data&& source)
{
    const auto parametric = [](const Node& node) { return node.data && node.data->parametric; };
    // Found from the children up, so substituted() can skip whole branches without looking into
    // them. A node with a scope does not count, which protects its parameters from being filled
    // in. Keys are not looked at, as only values are replaced.
    source.parametric = source.scope == 0 && (isParameter(source.text) || contains(source.text, "${") ||
                                              std::ranges::any_of(source.items, parametric) ||
                                              std::ranges::any_of(source.entries, parametric, &Entry::value));
    // Built from the address of the file's name, the line, kind, text and all children. The same
    // recipe read twice thus matches, while an equal one on another line or with other arguments
    // does not. It is good for this run only.
    source.identity = reinterpret_cast<std::uintptr_t>(source.file.get());
    const auto mix = [&hash = source.identity](std::uint64_t part) {
        // The rotation makes the order count, so two swapped children give another identity.
        hash = (std::rotl(hash, 23) ^ part) * 0x9e3779b97f4a7c15;
    };
    mix(static_cast<std::uint64_t>(source.line) << 2 | static_cast<std::uint64_t>(source.kind));
    mix(std::hash<std::string>{}(source.text));
    for (const Node& item : source.items)
        mix(item.identity());
    for (const Entry& entry : source.entries) {
        mix(entry.key.identity());
        mix(entry.value.identity());
    }
    data = std::make_shared<const Data>(std::move(source));
}

std::uint64_t Node::identity() const
{
    return data ? data->identity : 0;
}

Node::Kind Node::kind() const
{
    return data ? data->kind : Kind::none;
}

const std::string& Node::text() const
{
    if (!isScalar())
        fail("expected a single value");
    return data->text;
}

std::span<const Node> Node::items() const
{
    if (isList())
        return data->items;
    // A single value passes for a list of one, and none for an empty list. The span then points at
    // this very node, so it must not outlive it.
    return {this, *this ? 1u : 0u};
}

std::span<const Node::Entry> Node::entries() const
{
    // None has no entries, so looking up a key in it finds nothing, while doing so in a list or
    // single value fails.
    if (!*this)
        return {};
    if (!isMap())
        fail("expected {key: value, ...}");
    return data->entries;
}

bool Node::has(std::string_view key) const
{
    // Compares addresses, so a key that is written without a value still counts as present.
    return &(*this)[key] != &missing;
}

const Node& Node::operator[](std::string_view key) const
{
    for (const Entry& entry : entries())
        if (entry.key.data->text == key)
            return entry.value;
    return missing;
}

const Node& Node::require(std::string_view key) const
{
    const Node& value = (*this)[key];
    // Unlike has(), this also turns down a key whose value was left empty.
    if (!value)
        fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::allowKeys(std::initializer_list<std::string_view> keys) const
{
    allowKeys(std::span(keys.begin(), keys.size()));
}

void Node::allowKeys(std::span<const std::string_view> keys) const
{
    for (const Entry& entry : entries())
        if (std::ranges::find(keys, entry.key.text()) == keys.end())
            entry.key.fail(unknownName("key", entry.key.text(), keys));
}

void Node::fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", where(), problem));
}

std::string Node::where() const
{
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : "(no file)";
}

Node Node::merged(const Node& other) const
{
    if (!*this)
        return other;
    Data result = *data;
    // entries() fails for a list or a single value, so only maps can be merged into.
    result.entries.assign(entries().begin(), entries().end());
    // Values are replaced whole, not merged in depth: {a: {x: 1}} with {a: {y: 2}} gives {a: {y:
    // 2}}. The key is replaced along with the value, so later errors point at the line that won,
    // and the entry keeps its old place in the order.
    for (const Entry& entry : other.entries()) {
        const auto same = std::ranges::find(result.entries, entry.key.text(), [](auto& e) { return e.key.text(); });
        if (same == result.entries.end())
            result.entries.push_back(entry);
        else
            *same = entry;
    }
    return Node(std::move(result));
}

Node Node::with(std::string_view key, const Node& value) const
{
    // The new key takes the file and line of its value, so that an error about it points somewhere
    // useful.
    const Data& origin = value.data ? *value.data : Data{};
    const Node name(Data{.kind = Kind::scalar, .file = origin.file, .line = origin.line, .text = std::string(key)});
    return merged(Node(Data{.kind = Kind::map, .file = origin.file, .line = origin.line, .entries = {{name, value}}}));
}

Node Node::without(std::string_view key) const
{
    if (!has(key))
        return *this;
    Data result = *data;
    std::erase_if(result.entries, [key](const Entry& entry) { return entry.key.text() == key; });
    return Node(std::move(result));
}

Node Node::substituted(const Node& arguments) const
{
    if (!data || !data->parametric)
        return *this;
    // A parameter that makes up the whole text is replaced by the argument itself, which may be a
    // list or a map.
    if (isParameter(data->text))
        return argumentFor(*this, std::string_view(data->text).substr(1), arguments);

    Data result = *data;
    // Within a longer text the argument has to be a single value: "door_${side}" with `side: left`
    // becomes "door_left". The search goes on behind the inserted text, so a "${" inside an
    // argument is not filled in again.
    for (std::size_t at = result.text.find("${"); at != std::string::npos;) {
        const std::size_t end = result.text.find('}', at);
        if (end == std::string::npos)
            fail("'${' is not closed");
        const auto value = argumentFor(*this, result.text.substr(at + 2, end - at - 2), arguments).as<std::string>();
        at = result.text.replace(at, end - at + 1, value).find("${", at + value.size());
    }
    for (Node& item : result.items)
        item = item.substituted(arguments);
    for (Entry& entry : result.entries)
        entry.value = entry.value.substituted(arguments);
    return Node(std::move(result));
}

int Node::scope() const
{
    return data ? data->scope : 0;
}

Node Node::inScope(int scope) const
{
    // The scope set first stays, along with everything below it; only 0 replaces it. Taking the
    // scope away lets the constructor find the parameters again, so they can be filled in
    // afterwards.
    if (!data || (data->scope != 0 && scope != 0))
        return *this;
    Data result = *data;
    result.scope = scope;
    for (Node& item : result.items)
        item = item.inScope(scope);
    for (Entry& entry : result.entries)
        entry.value = entry.value.inScope(scope);
    return Node(std::move(result));
}

std::size_t Node::indexIn(std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, text());
    // An empty text is turned down even if the list of names has an empty one.
    if (found == names.end() || text().empty())
        fail(unknownName("value", text(), names));
    return static_cast<std::size_t>(found - names.begin());
}

void Node::read(bool& value) const
{
    // Only these two spellings count; "yes", "True" or 1 fail.
    if (!isScalar() || (text() != "true" && text() != "false"))
        fail("expected true or false");
    value = text() == "true";
}

void Node::read(int& value) const
{
    if (!isScalar() || !parseNumber(text(), value))
        fail("expected a whole number");
}

void Node::read(float& value) const
{
    if (!isScalar() || !parseNumber(text(), value))
        fail("expected a number");
}

void Node::read(std::string& value) const
{
    // None reads as an empty text, but a list or map still fails in text().
    value = *this ? text() : "";
}

void Node::read(Vec2& value) const
{
    const auto numbers = items();
    if (!isScalar() && numbers.size() != 2)
        fail("expected [x, y] or one number");
    // A single number is both the first and the last item, so 2 gives (2, 2). None has no items
    // and has failed above.
    value = {numbers.front().as<float>(), numbers.back().as<float>()};
}

void Node::read(Vec3& value) const
{
    const auto numbers = items();
    if (!isScalar() && numbers.size() != 3)
        fail("expected [x, y, z] or one number");
    // The middle index is 1 for three numbers and 0 for one, so a single number fills all three.
    value = {numbers.front().as<float>(), numbers[numbers.size() / 2].as<float>(), numbers.back().as<float>()};
}

void Node::read(Quat& value) const
{
    // One number sets the second angle alone; read as a Vec3 it would be used for all three.
    value = isScalar() ? Quat::euler(0, as<float>(), 0) : Quat::euler(as<Vec3>());
}

void Node::read(Color& value) const
{
    if (!isScalar()) {
        const auto channels = items();
        if (channels.size() != 3 && channels.size() != 4)
            fail("expected a colour: rrggbb, [r, g, b, a] or a name");
        value = {channels[0].as<float>(), channels[1].as<float>(), channels[2].as<float>(),
                 channels.size() == 4 ? channels[3].as<float>() : 1};
        return;
    }
    // A second word sets the alpha, as in "ff8000 0.5", and replaces one that came with the
    // colour. Digits are tried before names, so a name made of six or eight hex digits cannot be
    // reached.
    const auto words = split(text(), ' ');
    const auto hex = hexColor(words[0]);
    value = hex ? *hex : namedColor(*this, words[0]);
    if (words.size() > 2 || (words.size() == 2 && !parseNumber(words[1], value.a)))
        fail("expected a colour and at most its alpha");
}

} // namespace engine
