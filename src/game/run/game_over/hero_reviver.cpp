/*
 * Brings the hero back in a fixed sequence: unpause, await the hero view's revival, hold off the
 * enemies, then restore health, shield and music. The modifiers decide how the enemies are held
 * off, by the shock wave or by the freeze, never both.
 */
#include "game/run/game_over/hero_reviver.h"

#include "game/app/pause/i_pause_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

Task<> HeroReviver::Revive() {
    _pause.Unpause();
    co_await _hero.Revive();
    if (_modifiers.HasUniqueEffect(UniqueEffectType::ReviveReleaseShockwave))
        _hero.ShockWaveView().EmitShockWave();
    else
        FreezeEnemies();
    _health.Revive();
    _shield.ActivateShieldFor(_config.ReviveGodModeSeconds);
    _level.PlayMusic();
}

void HeroReviver::FreezeEnemies() {
    EnemyHitDto frost;
    frost.Source = DamageSourceType::PlayerRevive;
    // The freeze is given the same number of seconds as the shield that follows it.
    frost.StatusEffectDtos = StatusEffectDto::Freeze(_config.ReviveGodModeSeconds, 1);
    // Walks a copy of the list, so a hit that changes the spawner's own list cannot invalidate the
    // loop.
    for (const SpawnedEnemy& enemy : std::vector(_enemies.SpawnedEnemies()))
        enemy.View->ApplyDamage(frost);
}

} // namespace brackwold
