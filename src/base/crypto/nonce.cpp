/*
 * Makes a printable nonce from an entropy source, and the hash that stands for it in hexadecimal.
 */
#include "base/crypto/nonce.h"

#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"

#include <stdexcept>

namespace brackwold {

std::string GenerateRandomString(IEntropy& entropy, int length) {
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static_assert(256 % Alphabet.size() == 0, "Every character must be equally likely.");
    if (length < 1)
        throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce = entropy.NextBytes(length);
    // With 64 characters, each one answers to exactly four byte values, so the remainder favours
    // none: byte 200 gives index 8, the character '8'.
    for (char& byte : nonce)
        byte = Alphabet[static_cast<unsigned char>(byte) % Alphabet.size()];
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return ToHex(Sha256(rawNonce));
}

} // namespace brackwold
