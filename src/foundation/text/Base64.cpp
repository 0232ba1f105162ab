#include "foundation/text/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Base64 {

std::string encode(const Bytes& bytes)
{
    // OpenSSL adds a closing zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes decode(std::string_view text)
{
    // OpenSSL reads padding as zeros, wherever it stands, and skips blanks at both ends.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(alphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw std::invalid_argument("the text is not Base64");

    Bytes bytes(text.size() / 4 * 3);
    if (!text.empty())
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(text.data()),
                        static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Base64
