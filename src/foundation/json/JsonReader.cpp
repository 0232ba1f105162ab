#include "foundation/json/JsonCodec.h"

#include "game.h"

#include <nlohmann/json.hpp>

namespace JsonCodec {
namespace {

// Copying and freeing a tree recurse, so a hostile text must not nest without end.
constexpr std::size_t deepestNesting = 256;
constexpr int snippetBefore = 5;
constexpr int snippetAfter = 15;

int lastErrorIndex = -1;
std::string lastDecode;

// Takes the reader's findings, by the names it calls them with.
class TreeBuilder {
public:
    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(static_cast<double>(number)); }
    bool number_unsigned(std::uint64_t number) { return add(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return begin(JsonList{}); }
    bool start_object(std::size_t) { return begin(JsonDict{}); }
    bool end_array() { return end(); }
    bool end_object() { return end(); }

    bool key(std::string& name)
    {
        open.back().nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string&, const std::exception&)
    {
        failedAt = std::max(static_cast<int>(bytesRead) - 1, 0);
        return false;
    }

    JsonValue tree;
    int failedAt = 0;

private:
    struct Container {
        JsonValue value;
        std::string nextKey;
    };

    bool begin(JsonValue empty)
    {
        open.push_back({std::move(empty)});
        return open.size() <= deepestNesting;
    }

    bool end()
    {
        JsonValue finished = std::move(open.back().value);
        open.pop_back();
        return add(std::move(finished));
    }

    bool add(JsonValue item)
    {
        if (open.empty())
            tree = std::move(item);
        else if (auto* list = std::get_if<JsonList>(&open.back().value.value))
            list->push_back(std::move(item));
        else
            std::get<JsonDict>(open.back().value.value).set(open.back().nextKey, std::move(item));
        return true;
    }

    std::vector<Container> open;
};

} // namespace

JsonValue jsonDecode(std::string_view json)
{
    lastDecode = json;
    TreeBuilder builder;
    const bool whole = nlohmann::json::sax_parse(lastDecode, &builder);
    lastErrorIndex = whole ? -1 : builder.failedAt;
    return whole ? std::move(builder.tree) : JsonValue();
}

bool lastDecodeSuccessful()
{
    return lastErrorIndex == -1;
}

int getLastErrorIndex()
{
    return lastErrorIndex;
}

std::string getLastErrorSnippet()
{
    if (lastDecodeSuccessful())
        return {};
    const int first = std::clamp(lastErrorIndex - snippetBefore, 0, countOf(lastDecode));
    const int last = lastErrorIndex + snippetAfter;
    return lastDecode.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

} // namespace JsonCodec
