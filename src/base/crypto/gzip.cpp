#include "base/crypto/gzip.h"

#include "base/crypto/byte_pointers.h"

#include <algorithm>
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

GzipFront DeflateFront(std::string_view bytes) {
    // zlib rather than the one-call compressor, which can end its output only with a last block. A raw stream, with no
    // header or trailer of its own, at the fastest effort, as for every answer.
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    GzipFront front{.Crc = static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(bytes), bytes.size())),
                    .Size = bytes.size()};
    front.Deflated.resize(deflateBound(&stream, bytes.size()) + 16);
    stream.next_in = ReadableBytes(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<unsigned char*>(front.Deflated.data());
    stream.avail_out = static_cast<uInt>(front.Deflated.size());
    // A sync flush ends the blocks on a whole byte without marking the last of them as the stream's end.
    const int status = deflate(&stream, Z_SYNC_FLUSH);
    front.Deflated.resize(front.Deflated.size() - stream.avail_out);
    deflateEnd(&stream);
    if (status != Z_OK || stream.avail_in != 0)
        throw std::bad_alloc();
    return front;
}

std::string GzipWithEnd(const GzipFront& front, std::string_view end) {
    // The header of a gzip member with no name or time; the system unknown.
    static constexpr unsigned char Header[] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 0xff};
    constexpr std::size_t MostStored = 0xffff;
    std::string text(reinterpret_cast<const char*>(Header), sizeof Header);
    text.reserve(sizeof Header + front.Deflated.size() + end.size() + (end.size() / MostStored + 1) * 5 + 8);
    text += front.Deflated;
    const auto append = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // Stored blocks, the last one marked so; the front ended on a whole byte, where a stored block's header begins.
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(MostStored, end.size() - at);
        const bool last = at + length == end.size();
        text += static_cast<char>(last ? 1 : 0);
        append(static_cast<std::uint32_t>(length), 2);
        append(static_cast<std::uint32_t>(~length & 0xffff), 2);
        text.append(end.substr(at, length));
        at += length;
    } while (at < end.size());
    const auto endCrc = static_cast<std::uint32_t>(crc32_z(0, ReadableBytes(end), end.size()));
    append(static_cast<std::uint32_t>(crc32_combine(front.Crc, endCrc, static_cast<z_off_t>(end.size()))), 4);
    append(static_cast<std::uint32_t>((front.Size + end.size()) & 0xffffffff), 4);
    return text;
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
