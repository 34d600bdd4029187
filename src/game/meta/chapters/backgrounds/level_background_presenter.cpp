/*
 * Shows either a 5 by 5 square of slices that follows the hero, or one room. Slices are created
 * once and then move between the pool and the floor. LateTick shifts the middle by whole slices,
 * picks up what now lies outside and fills the empty cells. Switching to the room picks up all
 * slices, which also stops LateTick from doing anything.
 */
#include "game/meta/chapters/backgrounds/level_background_presenter.h"

#include "base/random/i_random.h"
#include "engine/scene/scene.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/pickups/i_breakable_item_spawner.h"
#include "game/run/player/i_player_hero.h"

#include <cmath>

namespace brackwold {
namespace {

/// Slices on each side of the middle one.
constexpr int Reach = 2;
// A full square takes 25 slices, so at least ten stay in the pool and the random pick keeps a
// choice.
constexpr int PooledSlices = 35;
constexpr int MinSlicesPerVariant = 2;
/// How much more than the room the camera may show.
constexpr Vec2 RoomViewMargin{4, 10};

/// One slice's length towards the hero once it is half a slice away, and otherwise nothing.
float StepTowards(float offset, float sliceLength) {
    return std::abs(2 * offset) >= sliceLength ? std::copysign(sliceLength, offset) : 0;
}

} // namespace

LevelBackgroundPresenter::LevelBackgroundPresenter() {
    const LevelBackgroundConfig& config = _provider.BackgroundConfig();
    // No slice is made here, so SwitchToLevelBackground must return before it reaches the empty
    // pool.
    if (config.OnlySingleRoom)
        return;
    const int variants = static_cast<int>(config.BgVariants.size());
    for (const TemplateRef& variant : config.BgVariants) {
        // The division rounds up: 4 variants give (35 + 3) / 4 = 9 copies each, 36 slices in all.
        for (int copy = 0; copy < std::max(MinSlicesPerVariant, (PooledSlices + variants - 1) / variants); ++copy) {
            _pool.push_back(&InstantiateTemplateForComponent<LevelBackgroundSliceView>(_container, variant));
            _pool.back()->SetTheme(config.Theme);
            _pool.back()->SetActive(false);
        }
    }
    _sliceSize = _pool.at(0)->Size();
}

void LevelBackgroundPresenter::SwitchToLevelBackground() {
    if (_provider.BackgroundConfig().OnlySingleRoom) {
        if (!IsSingleRoom())
            SwitchToSingleRoom();
        return;
    }
    RemoveRoom();
    PickUpAll();
    // The hero starts on a slice without a breakable item.
    _origin = _hero.Position();
    Lay(*_pool.front(), _origin);
    // The middle cell is taken already, so this lays the 24 others and reports them to the item
    // spawner.
    FillGaps();
    _camera->ClearWorldBounds();
}

SingleRoomBackgroundView& LevelBackgroundPresenter::SwitchToSingleRoom() {
    RemoveRoom();
    PickUpAll();
    auto& room = InstantiateTemplateForComponent<SingleRoomBackgroundView>(
        _container, _provider.BackgroundConfig().BossRoomTemplate);
    room.SetTheme(_provider.BackgroundConfig().Theme);
    room.SetPosition(_hero.Position());
    _provider.SetSingleRoomBackgroundView(&room);
    // The room's bounds are relative to it, so its position must be set before this.
    _camera->SetWorldBounds(
        Rect::FromCenter(room.Position() + room.Bounds().Center(), room.Bounds().Size() + RoomViewMargin));
    return room;
}

void LevelBackgroundPresenter::LateTick() {
    if (_laid.empty())
        return;
    const Vec2 offset = _hero.Position() - _origin;
    // At most one slice per axis and tick: if the hero jumps 30 units over slices of 10, the floor
    // catches up in three ticks.
    const Vec2 step{StepTowards(offset.X, _sliceSize.X), StepTowards(offset.Y, _sliceSize.Y)};
    if (step == Vec2{})
        return;
    _origin += step;
    // The edge lies 2.5 slices from the new middle. After a step to the right, the leftmost column
    // has its centres 3 slices away and is picked up.
    const Rect floor = Rect::FromCenter(_origin, _sliceSize * (2 * Reach + 1));
    // Loops over a copy, because PickUp erases from _laid.
    for (LevelBackgroundSliceView* slice : std::vector(_laid)) {
        if (!floor.Contains(slice->Position()))
            PickUp(*slice);
    }
    FillGaps();
}

void LevelBackgroundPresenter::Lay(LevelBackgroundSliceView& slice, Vec2 position) {
    std::erase(_pool, &slice);
    _laid.push_back(&slice);
    slice.SetPosition(position);
    slice.SetActive(true);
}

void LevelBackgroundPresenter::PickUp(LevelBackgroundSliceView& slice) {
    std::erase(_laid, &slice);
    _pool.push_back(&slice);
    slice.SetActive(false);
    // This is also called for the starting slice, which was laid without a spawn report.
    _breakableItems->BackgroundSliceDespawned(slice);
}

void LevelBackgroundPresenter::PickUpAll() {
    while (!_laid.empty())
        PickUp(*_laid.back());
}

void LevelBackgroundPresenter::FillGaps() {
    for (int x = -Reach; x <= Reach; ++x) {
        for (int y = -Reach; y <= Reach; ++y) {
            const Rect cell = Rect::FromCenter(_origin + Vec2{_sliceSize.X * x, _sliceSize.Y * y}, _sliceSize);
            // A slice counts if it lies anywhere in the cell, so small rounding differences in
            // _origin don't matter.
            if (std::ranges::any_of(_laid, [&](const auto* slice) { return cell.Contains(slice->Position()); }))
                continue;
            LevelBackgroundSliceView& slice = *_random.Pick(_pool);
            // Lay takes the slice out of the pool, so the next pick can't return it again.
            Lay(slice, cell.Center());
            _breakableItems->BackgroundSliceSpawned(slice);
        }
    }
}

void LevelBackgroundPresenter::RemoveRoom() {
    if (SingleRoomBackgroundView* room = GetSingleRoom()) {
        // The items go first, while the room still exists. Clearing the provider's pointer last
        // makes GetSingleRoom give null instead of a destroyed room.
        _breakableItems->DespawnAll();
        room->DestroyNode();
        _provider.SetSingleRoomBackgroundView(nullptr);
    }
}

} // namespace brackwold
