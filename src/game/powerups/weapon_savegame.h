#pragma once

#include "base/records/record.h"
#include "game/powerups/weapon_id.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// What the collection remembers of one weapon.
struct WeaponSavegame {
    WeaponId Id{};
    bool Unlocked = false;
    bool CollectedReward = false;
    int TotalKills = 0;
    int TimesPicked = 0;
    float MaxDamagePerSecond = 0;
    float MaxTotalDamagePerRun = 0;
    /// For each forge level that was bought, the index of the chosen option.
    std::vector<int> WeaponsmithLevels;
    std::int64_t CardsAmount = 0;
    RECORD(WeaponSavegame, Id, Unlocked, CollectedReward, TotalKills, TimesPicked, MaxDamagePerSecond,
           MaxTotalDamagePerRun, WeaponsmithLevels, CardsAmount);

    static WeaponSavegame Create(WeaponId id) { return {.Id = id}; }
};

} // namespace brackwold
