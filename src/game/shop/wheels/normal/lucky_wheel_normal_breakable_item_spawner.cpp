#include "game/shop/wheels/normal/lucky_wheel_normal_breakable_item_spawner.h"

#include "base/random/i_random.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"

#include <algorithm>

namespace brackwold {

BreakableItemView* LuckyWheelNormalBreakableItemSpawner::Spawn(LevelBackgroundSliceView& slice) {
    const GameMode mode = _levelModel.GameMode();
    if (!_isActive || _levelModel.HasReachedTheEndOfWave() || (mode != GameMode::Normal && mode != GameMode::Hard) ||
        _levelModel.WaveType() != WaveType::Normal)
        return nullptr;
    std::vector<Node*> free = slice.BreakableItemLocations();
    std::erase_if(free, [](const Node* location) { return location->ChildCount() > 0; });
    if (free.empty())
        return nullptr;
    BreakableItemType type{};
    if (_luckyWheelModel.ShouldSpawnRare())
        type = BreakableItemType::EventLuckyWheelRare;
    else if (_luckyWheelModel.ShouldSpawnNormal())
        type = BreakableItemType::EventLuckyWheelNormal;
    else
        return nullptr;
    // The pool gives the view its kind; the caller sets it up.
    return &_breakableItemsPoolProvider.Spawn(type, slice, *_random.Pick(free));
}

} // namespace brackwold
