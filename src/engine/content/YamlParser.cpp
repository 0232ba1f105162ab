/*
 * Builds the node tree for one YAML text by pulling libyaml's events one at a time. The current
 * event is shared state: value() starts on the first event of a node, calls itself for what lies
 * below, and returns with the node's last event still current, so its callers advance before they
 * read on. Anchored nodes are kept by name, and an alias hands out the finished node. Malformed
 * input ends in a ContentError with file and line.
 */
#include "engine/content/NodeData.h"

#include <fmt/core.h>
#include <yaml.h>

#include <map>

namespace engine {

// Turns libyaml's events into nodes.
class YamlParser {
public:
    YamlParser(std::string_view yaml, std::string_view fileName) : file(std::make_shared<std::string>(fileName))
    {
        yaml_parser_initialize(&parser);
        // libyaml keeps a pointer to the text instead of a copy, so the text must outlive the
        // parser. The pointer must not be null either, which that of an empty view may be.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.empty() ? "" : yaml.data()),
                                     yaml.size());
    }

    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;

    ~YamlParser()
    {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Node document()
    {
        // The stream start comes first, then the stream end if the text holds no document, else a
        // document start. The third advance() reaches the root's first event.
        advance();
        if (advance() == YAML_STREAM_END_EVENT)
            return Node(Node::Data{.file = file, .line = 1});
        advance();
        Node root = value(0);
        advance();
        if (advance() != YAML_STREAM_END_EVENT)
            fail(event.start_mark, "a file holds one document");
        return root;
    }

private:
    static constexpr int deepestNesting = 200;

    [[noreturn]] void fail(yaml_mark_t mark, std::string_view problem) const
    {
        throw ContentError(fmt::format("{}:{}: {}", *file, mark.line + 1, problem));
    }

    // Frees the previous event and its strings, so whatever is needed later has to be copied out
    // before the next call.
    yaml_event_type_t advance()
    {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event))
            fail(parser.problem_mark, parser.problem ? parser.problem : "not YAML");
        return event.type;
    }

    static std::string textOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    Node value(int depth)
    {
        if (depth > deepestNesting)
            fail(event.start_mark, "nested too deeply");
        if (event.type == YAML_ALIAS_EVENT) {
            const auto found = anchors.find(textOf(event.data.alias.anchor));
            // An anchor is stored once its node is complete, so an alias to the node it stands in
            // fails here and no node can contain itself.
            if (found == anchors.end())
                fail(event.start_mark, "unknown anchor");
            return found->second;
        }

        Node::Data data{.file = file, .line = static_cast<int>(event.start_mark.line) + 1};
        std::string anchor;
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = textOf(event.data.scalar.anchor);
            readScalar(data);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = textOf(event.data.sequence_start.anchor);
            data.kind = Node::Kind::list;
            while (advance() != YAML_SEQUENCE_END_EVENT)
                data.items.push_back(value(depth + 1));
        } else {
            anchor = textOf(event.data.mapping_start.anchor);
            readMap(data, depth);
        }

        Node node(std::move(data));
        if (!anchor.empty())
            anchors[anchor] = node;
        return node;
    }

    void readScalar(Node::Data& data) const
    {
        data.text = textOf(event.data.scalar.value);
        const bool plain = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // Only the plain forms mean none; a quoted "~" or "" stays a scalar.
        data.kind = plain && (data.text.empty() || data.text == "~") ? Node::Kind::none : Node::Kind::scalar;
    }

    void readMap(Node::Data& data, int depth)
    {
        data.kind = Node::Kind::map;
        std::vector<Node> bases;
        const auto has = [&](const Node& key) {
            return std::ranges::any_of(data.entries, [&](auto& entry) { return entry.key.text() == key.text(); });
        };
        while (advance() != YAML_MAPPING_END_EVENT) {
            const Node key = value(depth + 1);
            advance();
            const Node entry = value(depth + 1);
            if (key.text() == "<<")
                bases.insert(bases.end(), entry.items().begin(), entry.items().end());
            else if (has(key))
                key.fail(fmt::format("'{}' is given twice", key.text()));
            else
                data.entries.push_back({key, entry});
        }
        // Bases wait until the map is read, so its own keys win wherever "<<" stands, and earlier
        // bases win over later ones: a: 1 with bases {a: 2, b: 3} and {b: 4} gives a: 1, b: 3.
        for (const Node& base : bases)
            for (const Node::Entry& entry : base.entries())
                if (!has(entry.key))
                    data.entries.push_back(entry);
    }

    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Node> anchors;
};

Node Node::parse(std::string_view yaml, std::string_view fileName)
{
    return YamlParser(yaml, fileName).document();
}

} // namespace engine
