#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold {

/// 16 raw bytes; see ToHex. Good for telling things apart, not for keeping them safe.
std::string Md5(std::string_view bytes);

/// The MD5 of a text in which every character beyond ASCII counts as one '?', so that a text hashes alike on every
/// platform whatever its encoding. Tags take their colours from it.
std::string ComputeHash(std::string_view text);

/// Those 16 bytes read back as ASCII, each byte above 127 as '?': 16 characters, not hexadecimal.
std::string ComputeHashToString(std::string_view text);

/// 32 raw bytes; see ToHex.
std::string Sha256(std::string_view bytes);

/// The HMAC-SHA256 of a message under a key (RFC 2104): 32 raw bytes, which only a holder of the key can make.
std::string HmacSha256(std::string_view key, std::string_view message);

/// Whether two texts hold the same bytes, in a time that depends on their lengths alone, so that a guesser learns
/// nothing from how soon a tag of its own is found wrong.
bool SameBytes(std::string_view a, std::string_view b);

std::uint32_t Crc32(std::string_view bytes);

} // namespace brackwold
