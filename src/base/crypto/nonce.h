#pragma once

#include <string>
#include <string_view>

namespace brackwold {

class IEntropy;

/// A nonce that is safe in a URL. Throws for a length below 1.
std::string GenerateRandomString(IEntropy& entropy, int length);

/// 64 lower-case hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

} // namespace brackwold
