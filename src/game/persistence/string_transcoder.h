#pragma once

#include "base/crypto/entropy.h"

#include <string>
#include <string_view>

namespace brackwold {

/// Keeps savegame files from being read or edited by hand. An enciphered text is the base64 of a random initialisation
/// vector followed by AES-256 ciphertext.
///
/// The vectors come from the system's secure source rather than the device's entropy. Only a release build enciphers
/// its savegames, and a draw from the device's stream for every save would shift every seed and identifier after it,
/// so that one seed played other runs in a release build than in a debug one. What the game reads back is the same
/// whatever the vector.
class StringTranscoder {
public:
    /// The key is 32 bytes as base64. Throws for any other text.
    explicit StringTranscoder(std::string_view key);

    std::string Encode(std::string_view text) const;
    /// Throws std::invalid_argument for malformed input.
    std::string Decode(std::string_view text) const;

private:
    mutable SecureEntropy _vectors;
    std::string _key;
};

} // namespace brackwold
