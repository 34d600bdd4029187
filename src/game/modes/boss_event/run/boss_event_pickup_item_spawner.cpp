/*
 * Drops experience at random points of the room, on three repeating timers that differ in interval
 * and size. The first wave starts them, and from then on each timer's expiry handler starts it
 * again.
 */
#include "game/modes/boss_event/run/boss_event_pickup_item_spawner.h"

#include "base/random/i_random.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

void BossEventPickupItemSpawner::Initialize() {
    if (_level.GameMode() != GameMode::BossEvent)
        return;
    _events.OnWaveStarted()
        .First()
        .Subscribe([this] {
            const BossEventSettings& event = _levelState.BossEvent().Settings;
            Start(_xpTimerSmall, event.XpSpawnIntervalSmall, EnemyDropItemType::XpSmall);
            Start(_xpTimerMedium, event.XpSpawnIntervalMedium, EnemyDropItemType::XpMedium);
            Start(_xpTimerBig, event.XpSpawnIntervalBig, EnemyDropItemType::XpLarge);
        })
        .AddTo(_disposer);
}

// Repeats by restarting the timer from its own expiry: with 10 seconds, pickups fall at about 10,
// 20 and 30 seconds after the start.
void BossEventPickupItemSpawner::Start(ICountdownTimer& timer, float seconds, EnemyDropItemType type) {
    timer.OnExpire()
        .Subscribe([this, &timer, seconds, type] {
            // Returning before the restart below is what stops this timer for good.
            if (_playerLevel.IsMaxLevel().Value())
                return;
            // Without a room this drop is skipped, but the timer still goes on to the next.
            if (const SingleRoomBackgroundView* room = _background.SingleRoomBackgroundView()) {
                const Rect& bounds = room->PlayingFieldBounds();
                const float x = _random.Range(bounds.Min.X, bounds.Max.X);
                _drops.SpawnPickUp(type, {x, _random.Range(bounds.Min.Y, bounds.Max.Y)});
            }
            timer.StartFromNow(seconds);
        })
        .AddTo(_disposer);
    timer.StartFromNow(seconds);
}

} // namespace brackwold
