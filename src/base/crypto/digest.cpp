#include "base/crypto/digest.h"

#include "base/crypto/byte_pointers.h"
#include "base/text/utf8.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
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

namespace {

struct FreeMac {
    void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

/// The keys made so far, so that each has an id of its own.
std::atomic<std::uint64_t> MacKeys = 0;

} // namespace

HmacSha256Key::HmacSha256Key(std::string_view key) : _keyed(nullptr), _id(++MacKeys) {
    static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    std::unique_ptr<EVP_MAC_CTX, FreeMac> keyed(mac ? EVP_MAC_CTX_new(mac) : nullptr);
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
    if (!keyed || !EVP_MAC_init(keyed.get(), ReadableBytes(key), key.size(), parameters))
        throw std::runtime_error("The system's cryptography library has no HMAC-SHA256 that it can key");
    _keyed = keyed.release();
}

HmacSha256Key::~HmacSha256Key() {
    EVP_MAC_CTX_free(_keyed);
}

std::string HmacSha256Key::Of(std::string_view message) const {
    // The keyed context is only read here, by every thread at once; each thread writes a copy of its own.
    struct Copy {
        std::uint64_t Key = 0;
        std::unique_ptr<EVP_MAC_CTX, FreeMac> Context;
    };
    thread_local Copy copy;
    if (copy.Key != _id) {
        copy.Context.reset(EVP_MAC_CTX_dup(_keyed));
        copy.Key = copy.Context ? _id : 0;
    }
    unsigned char tag[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    // Begun again with no key, the context takes up the keyed state that it was copied in.
    if (!copy.Context || !EVP_MAC_init(copy.Context.get(), nullptr, 0, nullptr) ||
        !EVP_MAC_update(copy.Context.get(), ReadableBytes(message), message.size()) ||
        !EVP_MAC_final(copy.Context.get(), tag, &size, sizeof tag))
        throw std::runtime_error("The system's cryptography library refused to compute an HMAC");
    return {reinterpret_cast<const char*>(tag), size};
}

bool SameBytes(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(bytes), bytes.size()));
}

} // namespace brackwold
