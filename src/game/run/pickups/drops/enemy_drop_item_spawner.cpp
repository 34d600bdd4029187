/*
 * Turns enemy deaths into drops on the field and takes them back into their pools. Initialize
 * builds the pools and subscribes to deaths, so it has to run before anything is spawned. Each
 * death then goes through DropLoot to SpawnPickUp, which shows the view, lists it as spawned and
 * may send it to the magnet.
 */
#include "game/run/pickups/drops/enemy_drop_item_spawner.h"

#include "base/random/i_random.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/bosses/enemy_boss_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

namespace {

bool IsExperience(EnemyDropItemType type) {
    using enum EnemyDropItemType;
    return type == XpSmall || type == XpMedium || type == XpLarge;
}

} // namespace

void EnemyDropItemSpawner::Initialize() {
    for (const auto& [type, item] : _config.ItemsById)
        _itemPools.Add(type, &InstantiateViewPool<EnemyDropItemView>(_container, item.Template, item.PoolSize));

    // Boss events start with drops from deaths switched off. The filter below reads the flag at
    // each death, so a later change takes effect at once.
    _disablePickUpSpawning = _level.GameMode() == GameMode::BossEvent;
    _events.OnEnemyDied()
        .Filter([this] { return !_disablePickUpSpawning; })
        .Subscribe([this](const EnemyDiedEvent& death) { DropLoot(death.EnemyModel->DropSettings(), death.Position); })
        .AddTo(_disposer);
}

void EnemyDropItemSpawner::SpawnPickUp(EnemyDropItemType type, Vec2 position) {
    if (IsExperience(type) && _playerLevel.IsMaxLevel().Value())
        return;

    EnemyDropItemView& view = _itemPools.GetValue(type)->Spawn(position);
    // Appear stores the type before the view is listed, so observers of the collection see the
    // right kind and Despawn can find the right pool.
    view.Appear(type);
    _spawnedItems.Add(&view);

    // The room is null when the level has no single-room background, and then no drop is sent to
    // the magnet from here.
    const SingleRoomBackgroundView* room = _background.SingleRoomBackgroundView();
    if (room && !room->PlayingFieldBounds().Contains(position))
        _onPickupItemWithMagnet.OnNext(&view);
}

void EnemyDropItemSpawner::Despawn(EnemyDropItemView& view) {
    // Removal succeeds only while the view is listed, so a second despawn cannot return it to the
    // pool twice.
    if (_spawnedItems.Remove(&view))
        _itemPools.GetValue(view.ItemType())->Despawn(view);
}

void EnemyDropItemSpawner::DropLoot(const EnemyDropRateSettings& drops, Vec2 position) {
    for (const EnemyDropData& drop : drops.GuaranteedDrop) {
        // Each piece gets its own offset, so an amount of 3 lands in three places instead of one
        // pile.
        for (int count = 0; count < drop.Amount; ++count)
            SpawnPickUp(drop.ItemType, position + RandomSpread());
    }

    const EnemyDropWeightData* drop = drops.TryGetRandomDrop(_random);
    if (!drop || drop->ItemType == EnemyDropItemType::None)
        return;
    // Health is withheld once the end of the wave is reached. This covers the random drop only;
    // guaranteed health still falls.
    if (drop->ItemType != EnemyDropItemType::Health || !_level.HasReachedTheEndOfWave())
        SpawnPickUp(drop->ItemType, position);
}

Vec2 EnemyDropItemSpawner::RandomSpread() {
    // With a BossDropSpread of 4 the wide part is scaled by 3. With 1 it vanishes and only the
    // near part is left.
    const Vec2 wide = _random.InsideUnitCircle() * (_bossConfig.BossDropSpread - 1);
    const Vec2 near = _random.InsideUnitCircle();
    return wide + near * _random.Value();
}

} // namespace brackwold
