#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Smallest takes the usual default effort; Fastest about half the time for a quarter more bytes, for answers that a
/// server makes at every call.
enum class GzipEffort { Smallest, Fastest };

std::string Gzip(std::string_view bytes, GzipEffort effort = GzipEffort::Smallest);

/// Gives nothing for data that is damaged or cut short, or that would grow beyond `maxSize` bytes.
std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize = std::size_t{64} << 20);

} // namespace brackwold
