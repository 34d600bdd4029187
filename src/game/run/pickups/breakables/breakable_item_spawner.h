/*
 * Reacts to slices of ground coming and going and, once initialized, to the start of waves. It
 * keeps no list of its crystals: each slice or room holds its own, and clearing goes through them.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/pickups/i_breakable_item_spawner.h"

#include <vector>

namespace brackwold {

class BreakableItemView;
class IBreakableItemsPoolProvider;
class IGameEventsModel;
class ILevelBackgroundPresenter;
class ILevelModel;
class ILuckyWheelNormalBreakableItemSpawner;
class IPlayerLevelModel;
class IPlayerStatsModel;
class IRandom;
class LevelBackgroundView;
class Node;
struct BreakableItemConfig;

/// Rolls for a crystal on each new slice of ground, and clears them all away for a boss or a coin rush wave.
class BreakableItemSpawner final : public IBreakableItemSpawner, public IInitializable {
public:
    void Initialize() override;
    void BackgroundSliceSpawned(LevelBackgroundSliceView& slice) override;
    void BackgroundSliceDespawned(LevelBackgroundSliceView& slice) override;
    void SpawnPickUpItemInSingleRoom() override;
    void DespawnAll() override;

private:
    bool IsWaveWithoutCrystals() const;
    // The locations come apart from the ground because a slice passes only its free ones. The
    // ground is still needed, as it takes charge of removing the crystal.
    void PlaceRandomKind(LevelBackgroundView& ground, const std::vector<Node*>& locations);
    void SetUp(BreakableItemView& view) const;

    IDisposer& _disposer = Inject();
    const BreakableItemConfig& _config = Inject();
    IBreakableItemsPoolProvider& _pools = Inject();
    IGameEventsModel& _events = Inject();
    ILevelBackgroundPresenter& _background = Inject();
    ILevelModel& _level = Inject();
    // Asked for a token only when the roll for an ordinary crystal fails, and may give none.
    ILuckyWheelNormalBreakableItemSpawner& _wheelTokens = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    IPlayerStatsModel& _stats = Inject();
    IRandom& _random = Inject();
};

} // namespace brackwold
