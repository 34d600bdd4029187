/*
 * Settles at construction which kinds the run may hold, and makes a small pool of views for each.
 * Spawn lends out a view and gives the ground a callback that returns it, so no one else has to
 * keep track.
 */
#include "game/run/pickups/breakables/breakable_items_pool_provider.h"

#include "base/collections/sequences.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/run/game_mode_config.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/breakable_item_view.h"

namespace brackwold {

namespace {

constexpr int PoolSize = 3;

} // namespace

BreakableItemsPoolProvider::BreakableItemsPoolProvider() {
    const std::vector<BreakableItemType>& banned = _modes.Settings.GetValue(_level.GameMode()).BannedBreakableItems;
    for (const auto& [type, item] : _config.ItemsById) {
        // A kind with unlock chapter 5 is left out at chapter 4 and let in at 5. This is read
        // once, so progress made later does not change the list.
        if (Contains(banned, type) || item.UnlockChapter > _progress.Normal().CurrentChapter().Value())
            continue;
        _allowed.push_back(type);
        _pools.Add(type, CreatePool(item.Template));
    }
    if (_wheel.IsActive().Value()) {
        // Both token kinds share one pool. They are not added to the allowed kinds here, so this
        // does not put them into the random draw.
        IViewPool<BreakableItemView>* tokens = CreatePool(_wheel.BreakableItemTemplate());
        _pools.Add(BreakableItemType::EventLuckyWheelNormal, tokens);
        _pools.Add(BreakableItemType::EventLuckyWheelRare, tokens);
    }
}

BreakableItemView& BreakableItemsPoolProvider::Spawn(BreakableItemType type, LevelBackgroundView& ground,
                                                     Node& location) {
    IViewPool<BreakableItemView>& pool = *_pools.GetValue(type);
    BreakableItemView& view = pool.Spawn(location.Position(), 0, &location);
    // Set on each spawn, since a view from the tokens' pool may have been the other kind before.
    view.SetItemType(type);
    // The callback runs long after this call. It refers to the pool and the view themselves, so
    // both must outlive the ground's use of it.
    ground.AddBreakableItem([&pool, &view] {
        view.Reset();
        // This frees the location, and saves the view from a room that is about to be destroyed.
        view.GetNode().SetParent(nullptr);
        pool.Despawn(view);
    });
    return view;
}

void BreakableItemsPoolProvider::SetupVisuals(BreakableItemView& view, const std::vector<SpriteRef>& states,
                                              const SpriteRef& icon) const {
    view.SetupVisuals(states, icon);
}

IViewPool<BreakableItemView>* BreakableItemsPoolProvider::CreatePool(const TemplateRef& source) const {
    return &InstantiateViewPool<BreakableItemView>(_container, source, PoolSize, false);
}

} // namespace brackwold
