#pragma once

#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

/// Slows an enemy more the longer it stays inside, and in the end freezes it, once for each stay.
class FrostQueenLongWinterSlowAura final : public EnemyContactView {
public:
    /// All in seconds.
    struct Settings {
        float UltimateFrequencyUpdate = 0.5f;
        float LongWinterFullFreezeDelay = 3;
        float LongWinterFreezeDuration = 2;
    };

    void Setup(const Settings& settings) { _settings = settings; }
    void ClearEnemies() { _enemies.Clear(); }

private:
    void LateUpdate() override;
    void Chill(Contact& contact) const;

    Settings _settings;

    COMPONENT(FrostQueenLongWinterSlowAura);
};

} // namespace brackwold
