#pragma once

#include "base/tween/timeline.h"

namespace brackwold {

/// Carries one property from its start to its goal, by way of an optional detour.
class PropertyTimeline final : public Timeline {
public:
    /// What to add to the straight way, at a fraction of the time.
    using Detour = std::function<TweenValue(float)>;

    PropertyTimeline(TweenProperty property, TweenValue goal, float seconds, Detour detour = {});

    void StartFrom(TweenValue value);
    void MakeRelative() { _isRelative = true; }
    void MakeSpeedBased();

private:
    void Show(float fraction, float eased, bool withCallbacks) override;
    void Undo() override;
    TweenValue GoalFrom(TweenValue start) const { return _isRelative ? start + _goal : _goal; }

    TweenProperty _property;
    std::optional<TweenValue> _start;
    TweenValue _goal;
    Detour _detour;
    bool _isRelative = false;
};

PropertyTimeline::Detour PunchDetour(TweenValue amount, float seconds, Punch punch);
PropertyTimeline::Detour ShakeDetour(float strength, float seconds, Shake shake, unsigned seed);
PropertyTimeline::Detour JumpDetour(float height, int jumps);

} // namespace brackwold
