#include "game/devtools/containers/time_cheat_container.h"

#include "base/frame/frame_loop.h"
#include "engine/application.h"
#include "game/app/pause/i_pause_service.h"

namespace brackwold {

TimeCheatContainer::TimeCheatContainer() {
    DeclareValue<float>("TimeScale", [this] { return TimeScale(); }, [this](float scale) { SetTimeScale(scale); });
    DeclareValue<int>(
        "FPS", [this] { return _application.TargetFrameRate(); },
        [this](int rate) { _application.SetTargetFrameRate(rate); });
}

float TimeCheatContainer::TimeScale() const {
    return _pause.IsPaused() ? _pausedScale : _loop.TimeScale();
}

void TimeCheatContainer::SetTimeScale(float scale) {
    // While the game is paused (as it is under the overlay) the scale is the one that the pause gives back.
    if (!_pause.IsPaused()) {
        _loop.SetTimeScale(scale);
        return;
    }
    _pausedScale = scale;
    _pause.Unpause();
    _loop.SetTimeScale(scale);
    _pause.Pause();
}

} // namespace brackwold
