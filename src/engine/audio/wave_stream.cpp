/*
 * Reads the samples of a baked sound piece by piece. The constructor checks the header against the
 * file's real size and leaves the file at the first sample; `Read` goes on from there, in whole
 * frames, and wraps round if the stream loops.
 */
#include "engine/audio/wave_stream.h"

#include "engine/assets/assets.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>

namespace brackwold {

namespace {

/// The start of a 16-bit WAV file as the baker writes it.
struct WaveHeader {
    std::array<char, 22> Preamble;
    std::uint16_t Channels;
    std::uint32_t Rate;
    std::array<char, 12> Format;
    std::uint32_t DataBytes;
};
// The fields must lie without padding, as the header is read straight over them: 22 + 2 + 4 + 12 +
// 4 = 44 bytes.
static_assert(sizeof(WaveHeader) == WaveStream::HeaderBytes);

} // namespace

WaveStream::WaveStream(const Assets& assets, const std::string& path, bool loops)
    : _file(assets.Open(path)), _loops(loops) {
    WaveHeader header{};
    _file->read(reinterpret_cast<char*>(&header), sizeof header);
    const bool hasHeader = _file->gcount() == static_cast<std::streamsize>(sizeof header) &&
                           std::memcmp(header.Preamble.data(), "RIFF", 4) == 0 && header.Channels > 0;
    _file->seekg(0, std::ios::end);
    const std::streamoff fileBytes = _file->tellg();
    if (!hasHeader || fileBytes != static_cast<std::streamoff>(sizeof header + header.DataBytes))
        throw ContentError(path, "is not a baked sound");
    _file->seekg(sizeof header);
    _channels = header.Channels;
    _rate = static_cast<int>(header.Rate);
    // A trailing part of a frame is left out, so that a loop wraps on a frame's edge.
    _dataBytes = header.DataBytes - header.DataBytes % FrameBytes();
}

WaveStream::WaveStream(WaveStream&&) noexcept = default;
WaveStream& WaveStream::operator=(WaveStream&&) noexcept = default;
WaveStream::~WaveStream() = default;

std::size_t WaveStream::Read(std::span<char> into) {
    const std::size_t wanted = into.size() - into.size() % FrameBytes();
    std::size_t filled = 0;
    while (filled < wanted) {
        if (_position == _dataBytes) {
            // A looping stream of no samples would never fill anything.
            if (!_loops || _dataBytes == 0)
                break;
            _position = 0;
            _file->clear();
            _file->seekg(HeaderBytes);
        }
        // Stops at the end of the data or of the request, whichever is nearer. A loop asked for
        // 1000 bytes with 300 left reads 300, wraps, then reads 700 from the start.
        const std::size_t piece = std::min(wanted - filled, _dataBytes - _position);
        _file->read(into.data() + filled, static_cast<std::streamsize>(piece));
        const auto got = static_cast<std::size_t>(_file->gcount());
        filled += got;
        _position += got;
        if (got < piece) {
            // The file ended before its header said: what is left of a frame is not played, nor anything after it.
            filled -= filled % FrameBytes();
            // Marks the stream as ended for good, so later calls return 0.
            _position = _dataBytes;
            _loops = false;
            break;
        }
    }
    return filled;
}

} // namespace brackwold
