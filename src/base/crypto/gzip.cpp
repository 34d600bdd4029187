#include "base/crypto/gzip.h"

#include "base/crypto/byte_pointers.h"

#include <array>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace brackwold {

namespace {

/// The largest window, plus the flag that asks for gzip's header and trailer.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

/// Runs one of zlib's two directions over the whole input.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::size_t maxSize) {
    std::string output;
    std::array<char, 16 << 10> chunk;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= maxSize) {
        stream.next_out = reinterpret_cast<unsigned char*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return status == Z_STREAM_END && output.size() <= maxSize ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string Gzip(std::string_view bytes, GzipEffort effort) {
    z_stream stream{.next_in = ReadableBytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    const int level = effort == GzipEffort::Fastest ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    std::optional<std::string> compressed = Pump(stream, deflate, Z_FINISH, std::string::npos);
    deflateEnd(&stream);
    return std::move(compressed).value();
}

std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize) {
    z_stream stream{.next_in = ReadableBytes(compressed), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit2(&stream, GzipWindowBits))
        throw std::bad_alloc();
    std::optional<std::string> bytes = Pump(stream, inflate, Z_NO_FLUSH, maxSize);
    inflateEnd(&stream);
    return bytes;
}

} // namespace brackwold
