/*
 * Decode undoes Encode by cutting the leading vector off the decoded bytes and passing it back to
 * the cipher, with the key that the constructor has checked once for both.
 */
#include "game/persistence/string_transcoder.h"

#include "base/crypto/aes.h"
#include "base/crypto/encoding.h"

#include <stdexcept>

namespace brackwold {

StringTranscoder::StringTranscoder(std::string_view key) : _key(FromBase64(key).value_or("")) {
    if (_key.size() != AesKeySize)
        throw std::invalid_argument("The savegame key must be 32 bytes as base64");
}

std::string StringTranscoder::Encode(std::string_view text) const {
    const std::string vector = _vectors.NextBytes(AesBlockSize);
    return ToBase64(vector + AesEncrypt(text, _key, vector));
}

std::string StringTranscoder::Decode(std::string_view text) const {
    const std::string decoded = FromBase64(text).value_or("");
    const std::string_view bytes = decoded;
    // Strictly longer, as ciphertext must follow the vector: 16 bytes are refused, 17 go on to
    // AesDecrypt. Both failures end in the same throw.
    if (bytes.size() > AesBlockSize) {
        if (auto plain = AesDecrypt(bytes.substr(AesBlockSize), _key, bytes.substr(0, AesBlockSize)))
            return *std::move(plain);
    }
    throw std::invalid_argument("Not a valid encrypted string");
}

} // namespace brackwold
