#pragma once

namespace brackwold {

class LevelBackgroundSliceView;

/// Places breakable items on the ground as it is laid.
class IBreakableItemSpawner {
public:
    virtual ~IBreakableItemSpawner() = default;

    virtual void BackgroundSliceSpawned(LevelBackgroundSliceView& slice) = 0;
    virtual void BackgroundSliceDespawned(LevelBackgroundSliceView& slice) = 0;
    /// For the modes that are fought in one room. The spot may be taken already.
    virtual void SpawnPickUpItemInSingleRoom() = 0;
    virtual void DespawnAll() = 0;
};

} // namespace brackwold
