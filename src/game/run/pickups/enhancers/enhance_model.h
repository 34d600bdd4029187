/*
 * Counts a boost down frame by frame and publishes whether it is running. Activating, deactivating
 * and ticking all go through SetTimeLeft, which keeps the time and the flag in step.
 */
#pragma once

#include "base/frame/frame_loop.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"

namespace brackwold {

/// A switch that turns itself off when its time is up.
class EnhanceModel final : public IEnhanceModel, public ITickable {
public:
    EnhanceModel() { _tickables.Add(*this).AddTo(_disposer); }

    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    float ActiveFor() const override { return _activeFor; }
    void ActivateFor(float seconds) override { SetTimeLeft(seconds); }
    void Deactivate() override { SetTimeLeft(0); }

    void Tick() override {
        if (_activeFor > 0)
            SetTimeLeft(_activeFor - FrameLoop::Current().DeltaTime());
    }

private:
    void SetTimeLeft(float seconds) {
        // With 0.01 seconds left and a frame of 0.016, the time becomes 0, not negative, and the
        // boost ends. The time is stored first, so subscribers to the flag read the new value.
        _activeFor = std::max(seconds, 0.0f);
        _isActive.Set(_activeFor > 0);
    }

    IDisposer& _disposer = Inject();
    Tickables& _tickables = Inject();

    ReactiveProperty<bool> _isActive;
    float _activeFor = 0;
};

} // namespace brackwold
