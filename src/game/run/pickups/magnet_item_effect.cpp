/*
 * Turns drops on the field into pick-up requests, which subscribers of PickUpItem() carry out.
 * Initialize() wires the automatic pulls, while callers can ask for a single item, the whole field
 * or the final sweep. Nothing is moved here: a request says which item is meant and whether it is
 * applied at once or flies in.
 */
#include "game/run/pickups/magnet_item_effect.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/i_player_health_model.h"

namespace brackwold {

namespace {

constexpr float FinalMagnetismSeconds = 5;

} // namespace

void MagnetItemEffect::Initialize() {
    // Checked once, so an effect gained later does not start the loop.
    if (_modifiers.HasUniqueEffect(UniqueEffectType::AttractAllXpSeconds))
        AttractRecurringly().Forget();

    _spawner.SpawnedItems()
        .ObserveAdd()
        .Subscribe([this](const CollectionEvent<EnemyDropItemView*>& added) {
            if (IsPulledAtOnce(*added.Value))
                InitiateOneTimeMagnetism(*added.Value);
        })
        .AddTo(_disposer);
    if (_level.GameMode() == GameMode::Arena) {
        _spawner.OnPickUpItemWithMagnet()
            .Subscribe([this](EnemyDropItemView* view) { InitiateOneTimeMagnetism(*view); })
            .AddTo(_disposer);
    }
}

Task<> MagnetItemEffect::InitiateFinalMagnetism() {
    PickUpAll(false);
    const double deadline = FrameLoop::Current().Time() + FinalMagnetismSeconds;
    // Waits for the items in flight, but about five seconds at most, so one that can't arrive does
    // not hold up the caller. Those left over are despawned without being applied.
    while (_spawner.SpawnedItems().Count() > 0 && FrameLoop::Current().Time() < deadline)
        co_await NextFrame();

    // Walks a copy, as Despawn() takes items out of the collection.
    for (EnemyDropItemView* view : std::vector(_spawner.SpawnedItems().Items()))
        _spawner.Despawn(*view);
}

void MagnetItemEffect::InitiateOneTimeMagnetism() {
    for (EnemyDropItemView* view : std::vector(_spawner.SpawnedItems().Items()))
        InitiateOneTimeMagnetism(*view);
}

void MagnetItemEffect::InitiateOneTimeMagnetism(EnemyDropItemView& view) {
    _requests.OnNext({&view, false});
}

Task<> MagnetItemEffect::AttractRecurringly() {
    while (true) {
        // A dead hero misses this pull, but the loop goes on, so pulls resume after a revival.
        if (!_health.IsDead().Value())
            InitiateOneTimeMagnetism();
        // With an interval of 0 it still waits one fixed step instead of pulling without pause.
        co_await AwaitSeconds(std::max(_effectsConfig.AttractXpEverySeconds, FrameLoop::FixedDeltaTime));
    }
}

bool MagnetItemEffect::IsPulledAtOnce(const EnemyDropItemView& view) const {
    return _level.GameMode() == GameMode::GuildMission ||
           (view.ItemType() == EnemyDropItemType::CoinOne && _level.IsBonusWave());
}

void MagnetItemEffect::PickUpAll(bool isInstant) {
    for (EnemyDropItemView* view : std::vector(_spawner.SpawnedItems().Items())) {
        // Health is discarded here, unlike in InitiateOneTimeMagnetism(), which pulls it too.
        if (view->ItemType() == EnemyDropItemType::Health)
            _spawner.Despawn(*view);
        else
            _requests.OnNext({view, isInstant});
    }
}

} // namespace brackwold
