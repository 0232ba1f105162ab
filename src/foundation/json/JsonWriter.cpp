/*
 * Turns a tree of JsonValue into JSON text, either compact or indented with tabs. jsonEncode()
 * starts a Writer at depth 0; serializeValue() picks the form by kind, and the list and dictionary
 * functions call it back one level deeper. They all append to one shared text. A value without a
 * JSON form sets a flag instead of stopping the walk, and the whole text is then dropped.
 */
#include "foundation/json/JsonCodec.h"

#include "foundation/text/Unicode.h"
#include "game.h"

namespace JsonCodec {
namespace {

constexpr std::size_t BUILDER_CAPACITY = 2000;

class Writer {
public:
    explicit Writer(bool indented) : pretty(indented) { text.reserve(BUILDER_CAPACITY); }

    // What reaches the last test must read back as a finite number: the whole number 12 passes,
    // while NaN, infinity and an Unwritable, whose text is "object", fail. The parse is only a
    // test. The digits written come from text(), so a large std::int64_t keeps them all.
    void serializeValue(const JsonValue& value, int depth)
    {
        if (value.isNull())
            text += "null";
        else if (const auto* string = value.get<std::string>())
            serializeString(*string);
        else if (const auto* dict = value.get<JsonDict>())
            serializeDictionary(*dict, depth);
        else if (const auto* list = value.get<JsonList>())
            serializeList(*list, depth);
        else if (const auto* flag = value.get<bool>())
            text += *flag ? "true" : "false";
        else if (const auto* number = value.get<double>(); number && *number == 0 && std::signbit(*number))
            // A reader takes "-0" for the whole number 0, and so would lose the sign.
            text += "-0.0";
        else if (value.parsedAs<double>())
            text += value.text();
        else
            failed = true;
    }

    std::string text;
    bool failed = false;

private:
    void serializeDictionary(const JsonDict& dict, int depth)
    {
        text += '{';
        for (const char* separator = ""; const auto& [key, value] : dict.entries()) {
            // The exchange yields "" for the first member and "," from then on, so no comma
            // trails.
            text += std::exchange(separator, ",");
            AppendWhiteSpace(true, depth + 1);
            serializeString(key);
            text += ':';
            serializeValue(value, depth + 1);
        }
        AppendWhiteSpace(true, depth);
        text += '}';
    }

    void serializeList(const JsonList& list, int depth)
    {
        AppendWhiteSpace(depth > 0, depth);
        text += '[';
        for (const char* separator = ""; const JsonValue& item : list) {
            text += std::exchange(separator, ",");
            // A nested list breaks the line itself, so it gets only tabs here. A nested dictionary
            // opens on the line of the bracket or comma before it.
            AppendWhiteSpace(!item.get<JsonList>() && !item.get<JsonDict>(), depth + 1);
            serializeValue(item, depth + 1);
        }
        AppendWhiteSpace(true, depth);
        text += ']';
    }

    void serializeString(std::string_view string)
    {
        // The two strings run in step: a line feed is at index 2 of the first, and index 2 of the
        // second is its letter, n.
        constexpr std::u16string_view escaped = u"\b\t\n\f\r\"\\";
        constexpr std::string_view escapeLetters = "btnfr\"\\";
        text += '"';
        for (const char16_t unit : Unicode::toUtf16(string)) {
            if (const std::size_t escape = escaped.find(unit); escape != escaped.npos)
                text += {'\\', escapeLetters[escape]};
            else if (unit >= ' ' && unit <= '~')
                text += static_cast<char>(unit);
            else
                text += fmt::format("\\u{:04x}", static_cast<int>(unit));
        }
        text += '"';
    }

    void AppendWhiteSpace(bool newLine, int tabs)
    {
        if (pretty)
            text.append(newLine ? "\n" : "").append(static_cast<std::size_t>(tabs), '\t');
    }

    bool pretty;
};

} // namespace

std::optional<std::string> jsonEncode(const JsonValue& json, bool a_Pretty)
{
    Writer writer(a_Pretty);
    writer.serializeValue(json, 0);
    return writer.failed ? std::nullopt : std::optional(std::move(writer.text));
}

} // namespace JsonCodec
