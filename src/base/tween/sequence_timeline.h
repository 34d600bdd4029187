#pragma once

#include "base/tween/timeline.h"

namespace brackwold {

/// Plays other timelines, each from its own start time. A callback is a timeline of no length.
class SequenceTimeline final : public Timeline {
public:
    void Append(Timeline& child);
    void Join(Timeline& child) { Insert(_lastAppendedAt, child); }
    void Insert(double time, Timeline& child);
    void AppendInterval(double seconds);
    void Kill() override;

private:
    struct Entry {
        double Start;
        Handle<Timeline> Child;
    };

    void Show(float fraction, float eased, bool withCallbacks) override;
    void Undo() override;

    /// By start time, and then in the order of adding.
    std::vector<Entry> _entries;
    double _lastAppendedAt = 0;
    double _shownTime = BeforeStart;
};

} // namespace brackwold
