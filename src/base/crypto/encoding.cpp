/*
 * Converts bytes to base64 and hexadecimal text, and base64 back to bytes. Decoding checks the
 * text's shape before the library sees it, since the library's own count does not tell padding
 * from content.
 */
#include "base/crypto/encoding.h"

#include "base/crypto/byte_pointers.h"

#include <openssl/evp.h>

namespace brackwold {

std::string ToBase64(std::string_view bytes) {
    // Three bytes make four digits, rounded up, and the library adds a closing zero byte: 4 bytes
    // need 9 places, then shrink to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), ReadableBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t digits = compact.find_last_not_of('=') + 1;
    const std::size_t padding = compact.size() - digits;
    // Padding may stand only at the end; without any, find gives npos, which is never below
    // digits.
    if (compact.size() % 4 != 0 || padding > 2 || compact.find('=') < digits)
        return std::nullopt;
    std::string bytes(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), ReadableBytes(compact), static_cast<int>(compact.size())) !=
        std::ssize(bytes))
        return std::nullopt;
    // The library decodes padding as zero bytes: "TQ==" gives three, of which one is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    // The server hashes a token into hexadecimal for each request; through the formatting library that took longer
    // than the hash.
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[2 * i] = Digits[byte >> 4];
        text[2 * i + 1] = Digits[byte & 0xF];
    }
    return text;
}

} // namespace brackwold
