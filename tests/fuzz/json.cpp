// JSON text, decoded from anything. A decoded tree must encode, when it can, to text that decodes to the same text.

#include "foundation/json/JsonCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const JsonValue tree = JsonCodec::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!JsonCodec::lastDecodeSuccessful()) {
        JsonCodec::getLastErrorSnippet();
        return 0;
    }
    for (const bool pretty : {false, true}) {
        const std::optional<std::string> text = JsonCodec::jsonEncode(tree, pretty);
        if (!text)
            continue;
        const JsonValue back = JsonCodec::jsonDecode(*text);
        if (!JsonCodec::lastDecodeSuccessful() || JsonCodec::jsonEncode(back, pretty) != text)
            std::abort();
    }
    return 0;
}
