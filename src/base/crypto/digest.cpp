#include "base/crypto/digest.h"

#include "base/crypto/byte_pointers.h"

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

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(bytes), bytes.size()));
}

} // namespace brackwold
