#include "base/crypto/digest.h"

#include "base/crypto/byte_pointers.h"
#include "base/text/utf8.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace brackwold {

namespace {

/// An algorithm fetched once. Named by its old getter, a digest looks its provider up again at every call, under a lock
/// that all threads share; the server hashes a token for each request.
const EVP_MD* Fetched(const char* name) {
    const EVP_MD* algorithm = EVP_MD_fetch(nullptr, name, nullptr);
    if (!algorithm)
        throw std::runtime_error("The system's cryptography library has no digest it needs");
    return algorithm;
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    // Each thread keeps one context, which a digest of its own would make and free again: a few allocations for every
    // request that the server hashes a token for.
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    thread_local const std::unique_ptr<EVP_MD_CTX, Free> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!context || !EVP_DigestInit_ex2(context.get(), algorithm, nullptr) ||
        !EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest, &size))
        throw std::runtime_error("The system's cryptography library refused to compute a digest");
    return {reinterpret_cast<const char*>(digest), size};
}

} // namespace

std::string Md5(std::string_view bytes) {
    static const EVP_MD* const algorithm = Fetched("MD5");
    return Digest(bytes, algorithm);
}

std::string ComputeHash(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = DecodeUtf8(text, at);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return Md5(ascii);
}

std::string ComputeHashToString(std::string_view text) {
    std::string hash = ComputeHash(text);
    for (char& byte : hash)
        if (static_cast<unsigned char>(byte) > 0x7f)
            byte = '?';
    return hash;
}

std::string Sha256(std::string_view bytes) {
    static const EVP_MD* const algorithm = Fetched("SHA256");
    return Digest(bytes, algorithm);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    // Written on the digest rather than through the library's MAC objects, which look their algorithm up again at
    // each call under a lock that all threads share; the server checks a token's tag for each request.
    constexpr std::size_t Block = 64;
    std::string padded = key.size() > Block ? Sha256(key) : std::string(key);
    padded.resize(Block, '\0');
    std::string inner(Block, '\0');
    std::string outer(Block, '\0');
    for (std::size_t i = 0; i < Block; ++i) {
        inner[i] = static_cast<char>(padded[i] ^ 0x36);
        outer[i] = static_cast<char>(padded[i] ^ 0x5c);
    }
    inner.append(message);
    outer.append(Sha256(inner));
    return Sha256(outer);
}

bool SameBytes(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(bytes), bytes.size()));
}

} // namespace brackwold
