/*
 * Looks up the settings of a slime size and adds up the health of a whole slime family.
 */
#include "game/enemies/bosses/slime/enemy_boss_slime_settings.h"

namespace brackwold {

const SlimeBossVariantSettings& EnemyBossSlimeSettings::GetSlimeSettings(SlimeBossSize size) const {
    switch (size) {
    case SlimeBossSize::Small: return SmallSlimeSettings;
    case SlimeBossSize::Medium: return MediumSlimeSettings;
    case SlimeBossSize::Large: return LargeSlimeSettings;
    default: throw std::out_of_range("size");
    }
}

// Works upwards from the tiny slime, so each parent multiplies a finished subtotal. Tiny 10, small
// 50 splitting into 2: 50 + 2 * 10 = 70.
int EnemyBossSlimeSettings::TotalHitPoints() const {
    int total = TinySlimeSettings.Stats.HitPoints;
    for (const SlimeBossVariantSettings* parent : {&SmallSlimeSettings, &MediumSlimeSettings, &LargeSlimeSettings})
        total = parent->BossStats.HitPoints + parent->AmountOfSlimesToSpawn * total;
    return total;
}

} // namespace brackwold
