#pragma once

#include <future>
#include <memory>

namespace brackwold {

class Assets;
struct SoundClip;

/// A sound device with a fixed number of channels. It only obeys: what plays, and for how long, is the mixer's
/// knowledge, so the game behaves the same with any device or none.
class IAudioOutput {
public:
    static constexpr int ChannelCount = 32;

    virtual ~IAudioOutput() = default;

    /// Replaces what the channel played. Throws `ContentError` when the clip cannot be read.
    virtual void Start(int channel, const SoundClip& clip, bool loop) = 0;
    virtual void Tune(int channel, float gain, float pitch) = 0;
    virtual void SetPaused(int channel, bool paused) = 0;
    virtual void Stop(int channel) = 0;
};

std::unique_ptr<IAudioOutput> MakeSilentOutput();

/// The machine's default device, or the silent output when there is none.
std::unique_ptr<IAudioOutput> OpenAudioDevice(Assets& assets);

/// Looks for the default device on a thread of its own from the moment it is made: asking the sound server for one
/// takes some tens of milliseconds, which the game spends making its window. While it looks, standard error goes
/// nowhere, as in `OpenAudioDevice`. Its end waits for the search.
class AudioDeviceSearch {
public:
    explicit AudioDeviceSearch(Assets& assets);
    ~AudioDeviceSearch();
    AudioDeviceSearch(const AudioDeviceSearch&) = delete;
    AudioDeviceSearch& operator=(const AudioDeviceSearch&) = delete;

    /// Waits for the search: the device, or the silent output when there is none. Only once.
    std::unique_ptr<IAudioOutput> Take();

private:
    /// Null when there is no device.
    std::future<std::unique_ptr<IAudioOutput>> _found;
};

} // namespace brackwold
