#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

namespace brackwold {

/// A baked sound's file: the header of 44 bytes that the baker writes, claiming so many bytes of samples, then the
/// samples as they are given.
inline std::string BakedWave(std::uint16_t channels, const std::string& samples, std::uint32_t claimedBytes,
                             std::uint32_t rate = 8000) {
    std::string bytes = "RIFF....WAVEfmt ....\x01";
    bytes.push_back('\0');
    const auto append = [&](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(channels);
    append(rate);
    bytes += "........data";
    append(claimedBytes);
    return bytes + samples;
}

inline std::string BakedWave(std::uint16_t channels, const std::string& samples) {
    return BakedWave(channels, samples, static_cast<std::uint32_t>(samples.size()));
}

/// The device that plays into nothing, at the pace of a real one, its context current while this lives.
class NullAudioDevice {
public:
    NullAudioDevice() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        _device = alcOpenDevice(nullptr);
        if (_device) {
            _context = alcCreateContext(_device, nullptr);
            alcMakeContextCurrent(_context);
        }
    }
    ~NullAudioDevice() {
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        if (_device)
            alcCloseDevice(_device);
    }
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    bool IsOpen() const { return _context != nullptr; }

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

} // namespace brackwold
