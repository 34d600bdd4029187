#pragma once

#include "base/frame/frame_loop.h"
#include "base/reactive/observable.h"

namespace brackwold {

inline Observable<Unit> EveryFrame(FramePhase phase = FramePhase::Update) {
    return FrameLoop::Current().Every(phase);
}

/// Signals once, so long after each subscription, and completes. It never signals in the frame of the subscription.
inline Observable<Unit> Timer(float seconds, TimeType type = TimeType::Scaled) {
    return Observable<Unit>(detail::Timer({.Seconds = seconds, .Type = type}, false));
}

inline Observable<Unit> FrameTimer(int frames, FramePhase phase = FramePhase::Update) {
    return Observable<Unit>(detail::Timer({.Frames = frames, .Phase = phase}, false));
}

/// Signals again and again, with at least so long in between.
inline Observable<Unit> Interval(float seconds, TimeType type = TimeType::Scaled) {
    return Observable<Unit>(detail::Timer({.Seconds = seconds, .Type = type}, true));
}

/// Reads a value at subscription and once a frame, and publishes it first and whenever it has changed.
template <typename Function>
auto PollForChange(Function read, FramePhase phase = FramePhase::Update) {
    return EveryFrame(phase).StartWith().Map(std::move(read)).DistinctUntilChanged();
}

} // namespace brackwold
