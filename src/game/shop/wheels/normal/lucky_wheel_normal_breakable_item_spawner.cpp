/*
 * Decides whether a background slice gets a wheel token, of which kind and at which location. The
 * run's state is checked first, then the free locations, then the model's rolls; a refusal at any
 * step returns nullptr.
 */
#include "game/shop/wheels/normal/lucky_wheel_normal_breakable_item_spawner.h"

#include "base/random/i_random.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"

#include <algorithm>

namespace brackwold {

BreakableItemView* LuckyWheelNormalBreakableItemSpawner::Spawn(LevelBackgroundSliceView& slice) {
    const GameMode mode = _levelModel.GameMode();
    if (!_isActive || _levelModel.HasReachedTheEndOfWave() || (mode != GameMode::Normal && mode != GameMode::Hard) ||
        _levelModel.WaveType() != WaveType::Normal)
        return nullptr;
    // A local vector, so erasing from it leaves the slice's own locations alone. A location that
    // has a child counts as taken.
    std::vector<Node*> free = slice.BreakableItemLocations();
    std::erase_if(free, [](const Node* location) { return location->ChildCount() > 0; });
    // Checked before the rolls, so a full slice draws no random numbers and Pick() is not given an
    // empty list.
    if (free.empty())
        return nullptr;
    BreakableItemType type{};
    // The normal roll is made only when the rare one fails. With chances of 0.1 and 0.5 and no
    // bonus, a slice gets a rare token in 10% of cases and a normal one in 0.9 * 0.5 = 45%.
    if (_luckyWheelModel.ShouldSpawnRare())
        type = BreakableItemType::EventLuckyWheelRare;
    else if (_luckyWheelModel.ShouldSpawnNormal())
        type = BreakableItemType::EventLuckyWheelNormal;
    else
        return nullptr;
    // One pool serves both kinds, so each token takes the look of its own; the caller sets it up.
    BreakableItemView& view = _breakableItemsPoolProvider.Spawn(type, slice, *_random.Pick(free));
    const LuckyWheelNormalThemeConfig& theme = _luckyWheelModel.CurrentTheme();
    if (type == BreakableItemType::EventLuckyWheelRare)
        _breakableItemsPoolProvider.SetupVisuals(view, theme.RareInGameBreakable, theme.RareEventCurrencyIcon);
    else
        _breakableItemsPoolProvider.SetupVisuals(view, theme.NormalInGameBreakable, theme.NormalEventCurrencyIcon);
    return &view;
}

} // namespace brackwold
