#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

namespace brackwold {

class Assets;

/// The samples of a baked sound, read from its file a piece at a time: 16-bit PCM after a header of 44 bytes, as the
/// baker writes it. A looping stream goes on from the first sample once it reaches the last.
class WaveStream {
public:
    static constexpr std::size_t HeaderBytes = 44;

    /// Throws `ContentError` when the file is missing or is not a baked sound.
    WaveStream(const Assets& assets, const std::string& path, bool loops);
    WaveStream(WaveStream&&) noexcept;
    WaveStream& operator=(WaveStream&&) noexcept;
    ~WaveStream();

    int Channels() const { return _channels; }
    /// Frames a second.
    int Rate() const { return _rate; }
    std::size_t DataBytes() const { return _dataBytes; }
    /// The bytes of one sample of every channel; a read never splits one.
    std::size_t FrameBytes() const { return static_cast<std::size_t>(_channels) * 2; }

    /// Fills as much of `into` as whole frames allow, from where the last read ended. Fewer bytes only at the end of
    /// a stream that does not loop, and none after it.
    std::size_t Read(std::span<char> into);

private:
    std::unique_ptr<std::istream> _file;
    bool _loops = false;
    int _channels = 0;
    int _rate = 0;
    std::size_t _dataBytes = 0;
    /// Into the samples.
    std::size_t _position = 0;
};

} // namespace brackwold
