/*
 * Gives enemy tests a run in progress with short ways to place enemies around the hero and strike
 * them. Blows and afflictions both go through the model's Hit.
 */
#pragma once

#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/level_wave_data.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

/// A run whose first wave has just begun.
class EnemyTest : public RunTest {
protected:
    /// Stands still, does no harm, and outlasts the hero's weapon.
    static inline const EnemySettings Dummy{.Type = EnemyNormalType::Goblin1,
                                            .Stats = {.HitPoints = 100'000, .PushbackResistance = 1}};

    IEnemySpawner& Spawner() const { return Resolve<IEnemySpawner>(); }
    IGameEventsModel& Events() const { return Resolve<IGameEventsModel>(); }
    Vec2 Hero() const { return Resolve<PlayerHeroView>().Position(); }

    // Enemies refer to their settings until the game has ended, so pass a static object or one
    // that lives as long.
    EnemyView& Spawn(Vec2 offset, const EnemySettings& settings = Dummy) const {
        return Spawner().SpawnEnemy(Hero() + offset, settings, EnemyDropRateSettings::Empty());
    }

    static void Afflict(IEnemyModel& enemy, const StatusEffectDtoList& effects) {
        enemy.Hit({.StatusEffectDtos = effects});
    }

    // A hundred times the full health leaves no doubt about the kill. The secondary source keeps
    // it from setting off an explosion as a primary one can.
    static void Kill(IEnemyModel& enemy) {
        enemy.Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 100 * enemy.MaxHp()});
    }

    Disposer Watching;
};

} // namespace brackwold
