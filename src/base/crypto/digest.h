#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold {

/// 16 raw bytes; see ToHex. Good for telling things apart, not for keeping them safe.
std::string Md5(std::string_view bytes);

/// 32 raw bytes; see ToHex.
std::string Sha256(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes);

} // namespace brackwold
