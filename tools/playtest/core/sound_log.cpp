/*
 * Passes every call on to the device it owns, and on the way notes the clip names of starts that
 * do not loop. The log must outlive the output, which writes into it by reference.
 */
#include "playtest/core/sound_log.h"

#include "engine/audio/sound_catalog.h"

namespace brackwold {

class SoundLog::Output final : public IAudioOutput {
public:
    Output(SoundLog& log, std::unique_ptr<IAudioOutput> device) : _log(log), _device(std::move(device)) {}

    void Start(int channel, const SoundClip& clip, bool loop) override {
        // Noted before the device is called, so the order is that of the mixer's calls.
        if (!loop)
            _log._started.push_back(clip.Name);
        _device->Start(channel, clip, loop);
    }
    void Tune(int channel, float gain, float pitch) override { _device->Tune(channel, gain, pitch); }
    void SetPaused(int channel, bool paused) override { _device->SetPaused(channel, paused); }
    void Stop(int channel) override { _device->Stop(channel); }

private:
    SoundLog& _log;
    std::unique_ptr<IAudioOutput> _device;
};

std::unique_ptr<IAudioOutput> SoundLog::Wrap(std::unique_ptr<IAudioOutput> device) {
    return std::make_unique<Output>(*this, std::move(device));
}

} // namespace brackwold
