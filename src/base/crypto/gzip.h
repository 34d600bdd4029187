#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Smallest takes the usual default effort; Fastest about half the time for a quarter more bytes, for answers that a
/// server makes at every call.
enum class GzipEffort { Smallest, Fastest };

std::string Gzip(std::string_view bytes, GzipEffort effort = GzipEffort::Smallest);

/// The beginning of texts that differ only in their ends, compressed once: many answers of a server share all but a
/// small end, and compressing the shared part is most of their cost. Deflate's blocks, none of them the last, ending on
/// a whole byte, so that an end's blocks may follow.
struct GzipFront {
    std::string Deflated;
    std::uint32_t Crc = 0;
    std::size_t Size = 0;
};

GzipFront DeflateFront(std::string_view bytes);

/// The gzip text of the front's bytes followed by `end`, which goes as it is: the end is the part of one answer alone,
/// too small to gain from compressing.
std::string GzipWithEnd(const GzipFront& front, std::string_view end);

/// Gives nothing for data that is damaged or cut short, or that would grow beyond `maxSize` bytes.
std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize = std::size_t{64} << 20);

} // namespace brackwold
