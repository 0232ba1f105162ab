#pragma once

#include "foundation/json/JsonValue.h"

// JSON text to trees of values and back. JsonReflection.h adds the conversion of objects.
namespace JsonCodec {

// Null for a text that is not JSON; the three below then tell where reading stopped.
JsonValue jsonDecode(std::string_view json);
bool lastDecodeSuccessful();
// In bytes, or -1.
int getLastErrorIndex();
std::string getLastErrorSnippet();

// Pure ASCII. None when anything inside cannot be written, such as a number that is not finite.
std::optional<std::string> jsonEncode(const JsonValue& json, bool a_Pretty = false);

} // namespace JsonCodec
