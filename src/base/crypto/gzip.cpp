#include "base/crypto/gzip.h"

#include "base/crypto/byte_pointers.h"

#include <array>
#include <memory>
#include <new>

#include <libdeflate.h>

#define ZLIB_CONST
#include <zlib.h>

namespace brackwold {

namespace {

/// The largest window, plus the flag that asks for gzip's header and trailer.
constexpr int GzipWindowBits = MAX_WBITS + 16;

/// Runs zlib's inflation over the whole input.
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
    // The whole input is at hand, so it is compressed in one call, which takes half zlib's time for its stream's effort
    // and no fewer bytes. Each thread keeps a compressor for each effort rather than making one for every call.
    struct Free {
        void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
    };
    thread_local std::unique_ptr<libdeflate_compressor, Free> compressors[2];
    const bool fastest = effort == GzipEffort::Fastest;
    auto& compressor = compressors[fastest ? 1 : 0];
    if (!compressor)
        compressor.reset(libdeflate_alloc_compressor(fastest ? 1 : 6));
    if (!compressor)
        throw std::bad_alloc();
    std::string compressed(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()), '\0');
    compressed.resize(
        libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), compressed.data(), compressed.size()));
    return compressed;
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
