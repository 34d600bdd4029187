#pragma once

namespace brackwold {

struct LevelConfig;

/// The waves of a level as badges along a track (`<run.level.wave_progress_bar/>`), as another feature's panel shows
/// them.
class IWaveProgressBar {
public:
    virtual ~IWaveProgressBar() = default;

    virtual void Setup(const LevelConfig& level) = 0;
};

} // namespace brackwold
