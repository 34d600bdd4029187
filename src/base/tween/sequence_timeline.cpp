/*
 * Turns its own eased time into a Seek on each child, relative to that child's start. Adding a
 * child marks it as nested, so the runner leaves it alone, and stretches the sequence to cover the
 * child's end. Children's lengths are read at that moment only.
 */
#include "base/tween/sequence_timeline.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

void SequenceTimeline::Append(Timeline& child) {
    _lastAppendedAt = _loopSeconds;
    Join(child);
}

void SequenceTimeline::Insert(double time, Timeline& child) {
    if (child.IsNested || &child == this)
        throw std::logic_error("A tween can be in one sequence only, and not in itself");
    child.IsNested = true;
    // An endless child would make the sequence's own length infinite.
    child.Settings.Loops = std::max(child.Settings.Loops, 1);
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::Start), {time, &child});
    _loopSeconds = std::max(_loopSeconds, time + child.EndTime());
}

void SequenceTimeline::AppendInterval(double seconds) {
    _lastAppendedAt = _loopSeconds;
    _loopSeconds += std::max(seconds, 0.0);
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    for (const Entry& entry : std::exchange(_entries, {}))
        if (entry.Child)
            entry.Child->Kill();
}

void SequenceTimeline::Show(float, float eased, bool withCallbacks) {
    const int revision = Revision();
    const double time = _loopSeconds * Clamp01(eased);
    // Going backwards, earlier children write last, so that theirs are the values that stay.
    const bool isBackwards = time < std::exchange(_shownTime, time);
    for (std::size_t i = 0; i < _entries.size() && !WasInterrupted(revision); ++i) {
        // Copied, since a callback run by the child may insert entries or kill the sequence, which
        // changes the list.
        const Entry entry = _entries[isBackwards ? _entries.size() - 1 - i : i];
        if (entry.Child)
            entry.Child->Seek(time - entry.Start, withCallbacks);
    }
}

void SequenceTimeline::Undo() {
    _shownTime = BeforeStart;
    // Last to first, so that where children share a property the earliest one's start value is
    // written last.
    for (std::size_t i = _entries.size(); i > 0 && !IsDead(); --i)
        if (const Handle<Timeline> child = _entries[i - 1].Child)
            child->Rewind();
}

} // namespace brackwold
