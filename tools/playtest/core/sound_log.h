#pragma once

#include "engine/audio/i_audio_output.h"

#include <memory>
#include <string>
#include <vector>

namespace brackwold {

/// The effects that start, by the names of their clips and in order, so that a test can tell a tap heard twice, or
/// not at all. It stands between the mixer and the device, which goes on playing what it is told. Loops (music, and
/// the hums that nodes hold) are left out: they are not what a tap is heard by.
///
///     SoundLog log;
///     mixer.SetOutput(log.Wrap(MakeSilentOutput()));
///     log.Clear();
///     ... // a tap, and a few frames
///     EXPECT_EQ(log.Started(), (std::vector<std::string>{"lucky_wheel_spin"}));
class SoundLog {
public:
    std::unique_ptr<IAudioOutput> Wrap(std::unique_ptr<IAudioOutput> device);

    const std::vector<std::string>& Started() const { return _started; }
    void Clear() { _started.clear(); }

private:
    class Output;

    std::vector<std::string> _started;
};

} // namespace brackwold
