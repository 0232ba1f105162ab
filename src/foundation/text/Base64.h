#pragma once

#include "foundation/records/Bytes.h"

#include <string>
#include <string_view>

// The standard alphabet, padded, without line breaks.
namespace Base64 {

std::string encode(const Bytes& bytes);
// Throws std::invalid_argument for any other text.
Bytes decode(std::string_view text);

} // namespace Base64
