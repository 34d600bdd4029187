/*
 * Decides when a crystal appears and how many hits it takes, while the pool provider supplies the
 * view. A new slice gets one roll: if it succeeds a weighted random kind is placed, and if it
 * fails the lucky wheel may place a token instead. Both go through SetUp, which makes the spawned
 * view whole and gives it its hit points.
 */
#include "game/run/pickups/breakables/breakable_item_spawner.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

void BreakableItemSpawner::Initialize() {
    // This removes crystals left over from the wave before. The same test in
    // BackgroundSliceSpawned keeps new ones from being added.
    _events.OnWaveStarted()
        .Filter([this] { return IsWaveWithoutCrystals(); })
        .Subscribe([this] { DespawnAll(); })
        .AddTo(_disposer);
}

void BreakableItemSpawner::BackgroundSliceSpawned(LevelBackgroundSliceView& slice) {
    if (IsWaveWithoutCrystals() || _level.HasReachedTheEndOfWave() || slice.BreakableItemLocations().empty())
        return;

    const auto bonus = static_cast<float>(_stats.Get(StatType::PickUpSpawnChanceIncrease).Value());
    // The bonus raises the chance in proportion: a drop chance of 20 with a bonus of 0.5 gives 1.5
    // * 20 / 100 = 0.3.
    if (_random.Proc((1 + bonus) * static_cast<float>(_config.DropChance) / 100)) {
        std::vector<Node*> free = slice.BreakableItemLocations();
        // A location with a child is taken. If none is left, PlaceRandomKind places nothing, and
        // the wheel is not asked either.
        std::erase_if(free, [](const Node* location) { return location->ChildCount() > 0; });
        PlaceRandomKind(slice, free);
    } else if (BreakableItemView* token = _wheelTokens.Spawn(slice)) {
        SetUp(*token);
    }
}

void BreakableItemSpawner::BackgroundSliceDespawned(LevelBackgroundSliceView& slice) {
    slice.DespawnBreakableItems();
}

void BreakableItemSpawner::SpawnPickUpItemInSingleRoom() {
    // There is no roll and no look at the wave here, so the caller decides when a room gets its
    // crystal.
    if (SingleRoomBackgroundView* room = _background.GetSingleRoom())
        PlaceRandomKind(*room, room->BreakableItemLocations());
}

void BreakableItemSpawner::DespawnAll() {
    for (LevelBackgroundSliceView* slice : _background.BackgroundSlices())
        slice->DespawnBreakableItems();
    if (SingleRoomBackgroundView* room = _background.GetSingleRoom())
        room->DespawnBreakableItems();
}

bool BreakableItemSpawner::IsWaveWithoutCrystals() const {
    return _level.IsBonusWave() || _level.WaveType() == WaveType::Boss;
}

void BreakableItemSpawner::PlaceRandomKind(LevelBackgroundView& ground, const std::vector<Node*>& locations) {
    const auto weightOf = [this](BreakableItemType type) { return _config.ItemsById.GetValue(type).DropWeight; };
    const std::vector<BreakableItemType>& kinds = _pools.AllowedBreakableItems();
    // With no kinds allowed, or all their weights at 0, there is nothing to draw from.
    if (locations.empty() || Sum(kinds, weightOf) == 0)
        return;
    const BreakableItemType type = _random.PickWeighted(kinds, weightOf);
    SetUp(_pools.Spawn(type, ground, *_random.Pick(locations)));
}

void BreakableItemSpawner::SetUp(BreakableItemView& view) const {
    // The hero's level counts at the moment of placing. With 3 minimum hits, a scale of 0.5 and
    // level 5 it takes 3 + 2 = 5 hits, if the maximum allows; later levels do not change a
    // standing crystal.
    view.Setup(_config.HitsToBreak(_playerLevel.Level().Value()));
}

} // namespace brackwold
