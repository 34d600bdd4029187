#pragma once

#include <optional>

namespace brackwold {

enum class StormAttack { Whirlwind, LightningStrike };

/// Chooses the storm elemental's attacks by lot, but breaks a run of the same at its third.
class StormAttackPicker {
public:
    static constexpr int DrawCount = 100;

    /// The draw is below `DrawCount`.
    StormAttack Pick(int draw) {
        StormAttack attack = draw <= LastLightningDraw ? StormAttack::LightningStrike : StormAttack::Whirlwind;
        _repeats = attack == _last ? _repeats + 1 : 0;
        if (_repeats == 2)
            attack = attack == StormAttack::Whirlwind ? StormAttack::LightningStrike : StormAttack::Whirlwind;
        _last = attack;
        return attack;
    }

private:
    static constexpr int LastLightningDraw = 50;

    std::optional<StormAttack> _last;
    int _repeats = 0;
};

} // namespace brackwold
