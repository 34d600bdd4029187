#pragma once

#include "base/inject/inject.h"

#include <string>
#include <string_view>

namespace brackwold {

class IEntropy;

/// Keeps savegame files from being read or edited by hand. An enciphered text is the base64 of a random initialisation
/// vector followed by AES-256 ciphertext.
class StringTranscoder {
public:
    /// The key is 32 bytes as base64. Throws for any other text.
    explicit StringTranscoder(std::string_view key);

    std::string Encode(std::string_view text) const;
    /// Throws std::invalid_argument for malformed input.
    std::string Decode(std::string_view text) const;

private:
    IEntropy& _entropy = Inject();
    std::string _key;
};

} // namespace brackwold
