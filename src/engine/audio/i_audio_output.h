#pragma once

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

} // namespace brackwold
