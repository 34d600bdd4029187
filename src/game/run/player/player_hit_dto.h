#pragma once

#include "game/run/player/player_damage_source.h"

namespace brackwold {

class EnemyView;
class PlayerEnvironmentEffectView;

/// One hit on the hero. Only the pointer that the source names is set, and it holds for the notification alone.
struct PlayerHitDto {
    PlayerDamageSource Source = PlayerDamageSource::Enemy;
    EnemyView* Enemy = nullptr;
    PlayerEnvironmentEffectView* EnvironmentEffect = nullptr;

    static PlayerHitDto FromEnemy(EnemyView& enemy) { return {PlayerDamageSource::Enemy, &enemy, nullptr}; }
    static PlayerHitDto FromEnvironment(PlayerEnvironmentEffectView& hazard) {
        return {PlayerDamageSource::Environment, nullptr, &hazard};
    }
};

} // namespace brackwold
