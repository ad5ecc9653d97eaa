#include "data/cloud/base64.h"

#include <cctype>

#include <openssl/evp.h>

namespace SW {

std::string ToBase64(std::string_view bytes) {
    // With room for the terminator that the library writes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The library counts the padding as bytes, and lets it stand anywhere.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace SW
