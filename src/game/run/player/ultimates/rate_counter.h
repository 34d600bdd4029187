#pragma once

namespace brackwold {

/// Turns a rate into whole events for each frame. The fraction carries over, so the frame rate changes nothing.
class RateCounter {
public:
    int Advance(float seconds, int perSecond) {
        _owed += seconds * static_cast<float>(perSecond);
        const int due = static_cast<int>(_owed);
        _owed -= static_cast<float>(due);
        return due;
    }

private:
    float _owed = 0;
};

} // namespace brackwold
