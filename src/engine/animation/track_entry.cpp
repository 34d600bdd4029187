/*
 * Converts the seconds an entry has played into passes and into a place within its clip.
 */
#include "engine/animation/track_entry.h"

#include "engine/animation/data/clip.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

std::string_view TrackEntry::Name() const {
    return _clip ? std::string_view(_clip->Name) : std::string_view();
}

float TrackEntry::Length() const {
    return _clip ? _clip->Length : 0;
}

float TrackEntry::NormalizedTime() const {
    return _clip ? static_cast<float>(_time / _clip->Length) : 1;
}

void TrackEntry::SetNormalizedTime(float time) {
    _time = std::max(0.0f, time) * Length();
}

// Needs a clip. With a Length of 2 and a _time of 5, a loop stands at 0.5 and another entry at 1,
// before Reverse.
float TrackEntry::ClipTime() const {
    const double passes = _time / _clip->Length;
    const auto time = static_cast<float>(_loops ? passes - std::floor(passes) : std::min(passes, 1.0));
    return Reverse ? 1 - time : time;
}

} // namespace brackwold
