/*
 * Runs AES in both directions through one OpenSSL routine, Transform. Encryption unwraps its
 * result and so throws std::bad_optional_access if the library fails, while decryption hands the
 * empty result to its caller.
 */
#include "base/crypto/aes.h"

#include "base/crypto/byte_pointers.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace brackwold {

namespace {

enum class Direction { Decrypt, Encrypt };

std::optional<std::string> Transform(std::string_view input, std::string_view key, std::string_view vector,
                                     Direction direction) {
    // EVP_CipherInit takes bare pointers without lengths, so a shorter key or vector would be read
    // past its end.
    if (key.size() != AesKeySize || vector.size() != AesBlockSize)
        throw std::invalid_argument("AES needs a key of 32 bytes and an initialisation vector of 16");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), ReadableBytes(key), ReadableBytes(vector),
                        direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &size, ReadableBytes(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), WritableBytes(output) + size, &lastSize))
        return std::nullopt;
    // Encrypting 20 bytes writes 16 in the update and 16 at the end; decrypting those 32 writes
    // 16, then 4.
    output.resize(size + lastSize);
    return output;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Transform(plain, key, vector, Direction::Encrypt).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Transform(cipher, key, vector, Direction::Decrypt);
}

} // namespace brackwold
