/*
 * Keeps the pools of crystals together with the list of kinds that may be drawn at random. The
 * constructor fills both, and nothing here changes them afterwards.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"

namespace brackwold {

class ILevelModel;
class ILuckyWheelNormalModel;
class IProgressPersistence;
struct BreakableItemConfig;
struct GameModeConfig;

class BreakableItemsPoolProvider final : public IBreakableItemsPoolProvider {
public:
    // The body reads the injected members below, which their initializers have set by the time it
    // runs.
    BreakableItemsPoolProvider();

    const std::vector<BreakableItemType>& AllowedBreakableItems() const override { return _allowed; }
    BreakableItemView& Spawn(BreakableItemType type, LevelBackgroundView& ground, Node& location) override;
    void SetupVisuals(BreakableItemView& view, const std::vector<SpriteRef>& states,
                      const SpriteRef& icon) const override;

private:
    IViewPool<BreakableItemView>* CreatePool(const TemplateRef& source) const;

    Container& _container = Inject();
    const BreakableItemConfig& _config = Inject();
    const GameModeConfig& _modes = Inject();
    ILevelModel& _level = Inject();
    ILuckyWheelNormalModel& _wheel = Inject();
    IProgressPersistence& _progress = Inject();

    std::vector<BreakableItemType> _allowed;
    // Can hold more kinds than the allowed list, because the wheel's tokens are added here alone.
    // Two kinds may point to the same pool.
    OrderedDictionary<BreakableItemType, IViewPool<BreakableItemView>*> _pools;
};

} // namespace brackwold
