/*
 * Turns requests into one scale change and one event for each real transition, so repeated calls
 * do nothing.
 */
#include "game/app/pause/pause_service.h"

#include "base/frame/frame_loop.h"
#include "game/app/platform/i_environment_provider.h"

namespace brackwold {

void PauseService::Pause() {
    // Without this guard a second pause would save the zero scale as the one to restore.
    if (std::exchange(_isPaused, true))
        return;
    // A developer's fast-forward survives the pause.
    _previousTimeScale = _environment.IsDebugBuild() ? _loop.TimeScale() : 1;
    _loop.SetTimeScale(0);
    _paused.OnNext(true);
}

void PauseService::Unpause() {
    if (!std::exchange(_isPaused, false))
        return;
    _loop.SetTimeScale(_previousTimeScale);
    _paused.OnNext(false);
}

} // namespace brackwold
