#pragma once

#include "base/tween/ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// How one number changes over a clip. Time runs from 0 to 1, so a clip can be given any length.
///
///     "0 30 -10 0"              keys at even steps, eased in and out
///     "0 .2:30 .9:-10:OutBack 0"   keys with their own times, and the ease that leads to one
///     "linear 0 360"            an ease for all keys, or "step" to hold each until the next
///     "wave 12 2 .25 5"         a sine: amplitude, then optionally cycles, phase in cycles and centre
class KeyTrack {
public:
    /// A wave swings about `rest` unless it has a centre. Throws `std::invalid_argument`.
    static KeyTrack Parse(std::string_view text, float rest);
    /// Reads keys that are names, as "open .8:shut". Each holds until the next, and gives its index in `names`, to
    /// which new ones are added.
    static KeyTrack ParseNames(std::string_view text, std::vector<std::string>& names);

    float At(float time) const;

private:
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Approach = Ease::InOutSine;
    };

    void SpaceOut(float lastTime);

    /// Empty for a wave.
    std::vector<Key> _keys;
    bool _steps = false;
    float _amplitude = 0;
    float _cycles = 1;
    float _phase = 0;
    float _centre = 0;
};

/// Throws `std::invalid_argument` for anything but a finite number.
float ParseClipNumber(std::string_view word);

} // namespace brackwold
