#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

std::string Gzip(std::string_view bytes);

/// Gives nothing for data that is damaged or cut short, or that would grow beyond `maxSize` bytes.
std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize = std::size_t{64} << 20);

} // namespace brackwold
