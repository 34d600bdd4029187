#pragma once

#include "game/meta/chapters/backgrounds/level_background_config.h"

namespace brackwold {

class SingleRoomBackgroundView;

/// The run's ground, for those that must not depend on its presenter.
class ILevelBackgroundProvider {
public:
    virtual ~ILevelBackgroundProvider() = default;

    virtual const LevelBackgroundConfig& BackgroundConfig() const = 0;

    /// Null on the endless floor.
    virtual brackwold::SingleRoomBackgroundView* SingleRoomBackgroundView() const = 0;
    virtual void SetSingleRoomBackgroundView(brackwold::SingleRoomBackgroundView* room) = 0;

    const std::vector<ScreenEdgeType>& AllowedSpawnDirections() const {
        return BackgroundConfig().AllowedSpawnDirections;
    }
    const Rect& SpawningBounds() const { return BackgroundConfig().SpawnBounds; }
};

} // namespace brackwold
