#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;

/// AES-256 in CBC mode with PKCS #7 padding. The initialisation vector is one block. Throws std::invalid_argument for a
/// key or vector of the wrong size.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);

/// Gives nothing if the length or the padding is wrong. The mode does not authenticate: other damage goes unnoticed.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

} // namespace brackwold
