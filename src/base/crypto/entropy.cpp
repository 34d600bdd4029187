/*
 * Derives seeds and GUIDs from whatever NextBytes gives, so a repeatable source repeats them too.
 * The two sources differ only in how they fill the string.
 */
#include "base/crypto/entropy.h"

#include "base/crypto/byte_pointers.h"
#include "base/crypto/encoding.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace brackwold {

std::uint64_t IEntropy::NextSeed() {
    std::uint64_t seed = 0;
    // The first byte ends up highest. The unsigned cast keeps a negative char from setting all the
    // bits above it.
    for (const char byte : NextBytes(sizeof seed))
        seed = seed << 8 | static_cast<unsigned char>(byte);
    return seed;
}

std::string IEntropy::NextGuid() {
    constexpr std::size_t VersionByte = 6;
    constexpr std::size_t VariantByte = 8;
    std::string bytes = NextBytes(16);
    // Only the high four bits give way to the version: 0xAB becomes 0x4B.
    bytes[VersionByte] = static_cast<char>((bytes[VersionByte] & 0x0f) | 0x40);
    bytes[VariantByte] = static_cast<char>((bytes[VariantByte] & 0x3f) | 0x80);
    std::string text = ToHex(bytes);
    // Ascending order matters: each position counts the hyphens already inserted.
    for (const std::size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, "-");
    return text;
}

std::string SecureEntropy::NextBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no secure random bytes to give");
    return bytes;
}

std::string SeededEntropy::NextBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(_generator());
    return bytes;
}

} // namespace brackwold
