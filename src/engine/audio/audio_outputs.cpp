#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/audio/al_streams.h"
#include "engine/audio/clip_buffers.h"
#include "engine/audio/i_audio_output.h"
#include "engine/audio/sound_catalog.h"
#include "engine/audio/wave_stream.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace brackwold {
namespace {

/// A longer clip, as music is, plays from its file a piece at a time; a shorter one is read whole, once.
constexpr float LongestWholeSeconds = 15;

class SilentOutput final : public IAudioOutput {
public:
    void Start(int, const SoundClip&, bool) override {}
    void Tune(int, float, float) override {}
    void SetPaused(int, bool) override {}
    void Stop(int) override {}
};

class DeviceOutput final : public IAudioOutput {
public:
    DeviceOutput(Assets& assets, ALCcontext& context) : _assets(assets), _context(context) {
        alcMakeContextCurrent(&_context);
        alGenSources(ChannelCount, _sources.data());
        _streams.emplace();
        _clips.emplace(_assets);
    }

    ~DeviceOutput() override {
        _streams.reset();
        alDeleteSources(ChannelCount, _sources.data());
        _clips.reset();
        ALCdevice* device = alcGetContextsDevice(&_context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(&_context);
        alcCloseDevice(device);
    }

    void Start(int channel, const SoundClip& clip, bool loop) override {
        Stop(channel);
        if (clip.Seconds > LongestWholeSeconds) {
            // A stream loops by reading on from its start.
            alSourcei(_sources[channel], AL_LOOPING, AL_FALSE);
            _streams->Start(_sources[channel], WaveStream(_assets, clip.File(), loop));
            return;
        }
        alSourcei(_sources[channel], AL_BUFFER, static_cast<ALint>(_clips->Take(clip)));
        _held[channel] = clip.Name;
        alSourcei(_sources[channel], AL_LOOPING, loop);
        alSourcePlay(_sources[channel]);
    }

    void Tune(int channel, float gain, float pitch) override {
        alSourcef(_sources[channel], AL_GAIN, gain);
        alSourcef(_sources[channel], AL_PITCH, pitch);
    }

    void SetPaused(int channel, bool paused) override {
        if (_streams->SetPaused(_sources[channel], paused))
            return;
        ALint state = 0;
        alGetSourcei(_sources[channel], AL_SOURCE_STATE, &state);
        if (paused)
            alSourcePause(_sources[channel]);
        else if (state == AL_PAUSED)
            alSourcePlay(_sources[channel]);
    }

    void Stop(int channel) override {
        _streams->Stop(_sources[channel]);
        alSourceStop(_sources[channel]);
        alSourcei(_sources[channel], AL_BUFFER, AL_NONE);
        if (!_held[channel].empty())
            _clips->Drop(std::exchange(_held[channel], {}));
    }

private:
    Assets& _assets;
    ALCcontext& _context;
    std::array<ALuint, ChannelCount> _sources{};
    /// The short clip that each channel's source plays from its buffer, if any.
    std::array<std::string, ChannelCount> _held;
    /// Made once the context is current, and ended before it.
    std::optional<AlStreams> _streams;
    std::optional<ClipBuffers> _clips;
};

/// Sends standard error to nowhere for as long as it lives. While OpenAL looks for a device, it and the ALSA library
/// beneath it write a dozen lines of their own to standard error on a machine without a sound card; the game says
/// what it found in one line of its own.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        std::fflush(stderr);
        _kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_kept >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        if (_kept < 0)
            return;
        std::fflush(stderr);
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _kept = -1;
};

/// OpenAL's own log also runs on its mixing thread, after the device is open. A developer may still ask for it. Set
/// before any other thread may read the environment.
void QuietOpenAlLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

ALCcontext* OpenDeviceContext() {
    const QuietStandardError quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // What the mixer's ducking leaves over full scale is limited, not clipped, where the device can.
    const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const bool canLimit = alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE;
    if (ALCcontext* context = alcCreateContext(device, canLimit ? limited : nullptr))
        return context;
    alcCloseDevice(device);
    return nullptr;
}

/// Null when there is none.
std::unique_ptr<IAudioOutput> OpenDefaultDevice(Assets& assets) {
    if (ALCcontext* context = OpenDeviceContext())
        return std::make_unique<DeviceOutput>(assets, *context);
    return nullptr;
}

/// On the log's thread.
std::unique_ptr<IAudioOutput> OrSilent(std::unique_ptr<IAudioOutput> device) {
    if (device)
        return device;
    LogInfo("There is no sound device, so the game runs silent.");
    return MakeSilentOutput();
}

} // namespace

std::unique_ptr<IAudioOutput> MakeSilentOutput() {
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<IAudioOutput> OpenAudioDevice(Assets& assets) {
    QuietOpenAlLog();
    return OrSilent(OpenDefaultDevice(assets));
}

AudioDeviceSearch::AudioDeviceSearch(Assets& assets) {
    QuietOpenAlLog();
    _found = std::async(std::launch::async, [&assets] { return OpenDefaultDevice(assets); });
}

AudioDeviceSearch::~AudioDeviceSearch() = default;

std::unique_ptr<IAudioOutput> AudioDeviceSearch::Take() {
    return OrSilent(_found.get());
}

} // namespace brackwold
