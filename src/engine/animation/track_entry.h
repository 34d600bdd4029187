#pragma once

#include <memory>
#include <string_view>

namespace brackwold {

struct Clip;

/// One playing of a clip, or of nothing. It may be kept and asked after its rig is gone.
class TrackEntry {
public:
    TrackEntry(const Clip* clip, bool loops) : _clip(clip), _loops(loops) {}

    /// Empty for an entry that plays nothing.
    std::string_view Name() const;
    /// Of one pass, in seconds.
    float Length() const;
    bool Loops() const { return _loops; }

    /// Passes played so far: 1 is the end of the first. It goes on rising after the end.
    float NormalizedTime() const;
    /// Skips ahead or back without raising events.
    void SetNormalizedTime(float time);

    /// True once the first pass is over, and also once it was cut short, so that nobody waits for ever.
    bool IsComplete() const { return _ended || _time >= Length(); }

    /// Plays from the end to the start. Events are raised as their places go by.
    bool Reverse = false;
    float Speed = 1;
    /// Seconds in which it fades in over what the track played before.
    float MixSeconds = 0;

private:
    friend class AnimationState;

    /// Where in the clip it stands, from 0 to 1.
    float ClipTime() const;

    const Clip* _clip;
    bool _loops;
    bool _ended = false;
    bool _started = false;
    /// Seconds, in double so that a loop stays smooth for hours.
    double _time = 0;
    /// For a queued entry: the time of the entry before it at which it takes over.
    double _startsAt = 0;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

} // namespace brackwold
