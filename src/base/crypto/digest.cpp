#include "base/crypto/digest.h"

#include "base/crypto/byte_pointers.h"
#include "base/text/utf8.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <zlib.h>

namespace brackwold {

namespace {

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), &size, algorithm, nullptr))
        throw std::runtime_error("The system's cryptography library refused to compute a digest");
    digest.resize(size);
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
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
    return Digest(bytes, EVP_sha256());
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(bytes), bytes.size()));
}

} // namespace brackwold
