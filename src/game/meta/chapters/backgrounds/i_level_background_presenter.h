#pragma once

#include <span>

namespace brackwold {

class LevelBackgroundSliceView;
class SingleRoomBackgroundView;

/// Lays the endless floor round the hero, or puts a closed room in its place.
class ILevelBackgroundPresenter {
public:
    virtual ~ILevelBackgroundPresenter() = default;

    virtual void SwitchToLevelBackground() = 0;
    virtual SingleRoomBackgroundView& SwitchToSingleRoom() = 0;

    /// Null on the endless floor.
    virtual SingleRoomBackgroundView* GetSingleRoom() const = 0;
    bool IsSingleRoom() const { return GetSingleRoom() != nullptr; }

    /// The slices that are laid, in no particular order.
    virtual std::span<LevelBackgroundSliceView* const> BackgroundSlices() const = 0;
};

} // namespace brackwold
