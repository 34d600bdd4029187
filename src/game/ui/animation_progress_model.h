#pragma once

#include "base/inject/lifecycle.h"
#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"

#include <vector>

namespace brackwold {

/// Lets code in a run wait for a quiet screen, and relays that a board was mounted or a tile began to move.
class IAnimationProgressModel {
public:
    virtual ~IAnimationProgressModel() = default;

    /// Changes at most once a frame, so an animation that starts and ends within one frame is not seen.
    virtual const ReactiveProperty<bool>& AnyAnimationInProgress() const = 0;
    virtual Observable<Unit> BoardLoaded() const = 0;
    virtual Observable<Unit> TileAnimationStarted() const = 0;
    /// Returns the id to remove the animation by.
    virtual int Start() = 0;
    /// An id that is not running is ignored.
    virtual void Remove(int progressId) = 0;
    virtual void PublishBoardMounted() = 0;
    virtual void PublishTileAnimationStarted() = 0;
};

/// Counts the animations under way in a run by their ids.
class AnimationProgressModel final : public IAnimationProgressModel, public ITickable {
public:
    const ReactiveProperty<bool>& AnyAnimationInProgress() const override { return _anyAnimationInProgress; }
    Observable<Unit> BoardLoaded() const override { return _boardLoaded; }
    Observable<Unit> TileAnimationStarted() const override { return _tileAnimationStarted; }
    int Start() override { return _animationsInProgress.emplace_back(_nextProgressId++); }
    void Remove(int progressId) override { std::erase(_animationsInProgress, progressId); }
    void PublishBoardMounted() override { _boardLoaded.OnNext({}); }
    void PublishTileAnimationStarted() override { _tileAnimationStarted.OnNext({}); }
    void Tick() override { _anyAnimationInProgress.Set(!_animationsInProgress.empty()); }

private:
    std::vector<int> _animationsInProgress;
    int _nextProgressId = 0;
    ReactiveProperty<bool> _anyAnimationInProgress;
    Subject<Unit> _boardLoaded;
    Subject<Unit> _tileAnimationStarted;
};

} // namespace brackwold
