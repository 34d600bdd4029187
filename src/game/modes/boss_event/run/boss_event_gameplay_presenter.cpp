/*
 * Puts the faction's icon on the room's banners at the first wave, and sets off one explosion at
 * the boss's position when the seconds run out. Both are one-time reactions to the run's events,
 * and neither changes the state of the fight.
 */
#include "game/modes/boss_event/run/boss_event_gameplay_presenter.h"

#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/boss_event/run/boss_event_single_room_background_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/hero_faction_config.h"

namespace brackwold {

void BossEventGameplayPresenter::Initialize() {
    if (_levelState.GameMode() != GameMode::BossEvent)
        return;
    // The room is built with the boss's wave.
    _events.OnWaveStarted()
        .First()
        .Subscribe([this] {
            // Null when the room is of another kind; then, or with a faction that is not in the
            // config, the banners keep the sprite they have.
            auto* room = dynamic_cast<BossEventSingleRoomBackgroundView*>(_background.SingleRoomBackgroundView());
            const HeroFactionData* faction = _factions.Factions.Find(_levelState.BossEvent().Settings.HeroFaction);
            if (room && faction)
                room->SetFactionSprite(faction->Icon);
        })
        .AddTo(_disposer);
    _gameplay.SecondsLeft()
        .Filter([](double seconds) { return seconds <= 0; })
        .First()
        .Subscribe([this] {
            // The boss must still be among the spawned enemies here. The gameplay model ties its
            // seconds to the run time before it subscribes EndFight to it.
            for (const SpawnedEnemy& enemy : _enemies.SpawnedEnemies()) {
                if (enemy.Model->EnemyId().IsBoss()) {
                    _explosions.Spawn(_disposer, enemy.View->Position()).Play();
                    return;
                }
            }
        })
        .AddTo(_disposer);
}

} // namespace brackwold
