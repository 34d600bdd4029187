#include "base/crypto/encoding.h"

#include "base/crypto/byte_pointers.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace brackwold {

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), ReadableBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t digits = compact.find_last_not_of('=') + 1;
    const std::size_t padding = compact.size() - digits;
    if (compact.size() % 4 != 0 || padding > 2 || compact.find('=') < digits)
        return std::nullopt;
    std::string bytes(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), ReadableBytes(compact), static_cast<int>(compact.size())) !=
        std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(ReadableBytes(bytes), ReadableBytes(bytes) + bytes.size(), ""));
}

} // namespace brackwold
