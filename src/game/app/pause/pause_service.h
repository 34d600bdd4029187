#pragma once

#include "base/inject/inject.h"
#include "game/app/pause/i_pause_service.h"

namespace brackwold {

class FrameLoop;
class IEnvironmentProvider;

/// Pauses by setting the frame loop's time scale to zero.
class PauseService final : public IPauseService {
public:
    bool IsPaused() const override { return _isPaused; }
    Observable<bool> OnPaused() const override { return _paused; }
    void Pause() override;
    void Unpause() override;

private:
    FrameLoop& _loop = Inject();
    IEnvironmentProvider& _environment = Inject();
    Subject<bool> _paused;
    float _previousTimeScale = 1;
    bool _isPaused = false;
};

} // namespace brackwold
