/*
 * Declares the presenter that switches between the endless floor and a closed room. No flag tells
 * which is up: the room's pointer is kept in the provider, and the floor is up while _laid has
 * slices. The constructor only fills the pool, so no ground shows until one of the Switch methods
 * is called.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/math/vec2.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"

#include <array>
#include <vector>

namespace brackwold {

class IBreakableItemSpawner;
class IGameplayCameraPresenter;
class IRandom;
class IPlayerHero;

/// The floor is a square of pooled slices about the hero. Those that fall behind are laid again ahead.
class LevelBackgroundPresenter final : public ILevelBackgroundPresenter, public ILateTickable {
public:
    LevelBackgroundPresenter();

    void SwitchToLevelBackground() override;
    SingleRoomBackgroundView& SwitchToSingleRoom() override;
    SingleRoomBackgroundView* GetSingleRoom() const override { return _provider.SingleRoomBackgroundView(); }
    // The span looks straight into _laid, so it must not be kept across a tick or a switch.
    std::span<LevelBackgroundSliceView* const> BackgroundSlices() const override { return _laid; }
    void LateTick() override;

private:
    void Lay(LevelBackgroundSliceView& slice, Vec2 position);
    void PickUp(LevelBackgroundSliceView& slice);
    void PickUpAll();
    void FillGaps();
    void RemoveRoom();

    Container& _container = Inject();
    ILevelBackgroundProvider& _provider = Inject();
    IPlayerHero& _hero = Inject();
    IRandom& _random = Inject();
    Lazy<IGameplayCameraPresenter> _camera;
    Lazy<IBreakableItemSpawner> _breakableItems;
    // Inactive slices. A slice is either here or in _laid, never in both.
    std::vector<LevelBackgroundSliceView*> _pool;
    std::vector<LevelBackgroundSliceView*> _laid;
    Vec2 _sliceSize;
    /// The position of the middle slice.
    Vec2 _origin;
};

} // namespace brackwold
