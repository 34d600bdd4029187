#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/meta/rewards/chests/reward_panel_view.h"

namespace brackwold {

struct JewelsConfig;

class IRewardTargetsService;
class ItemCatalog;
class ItemRewardView;
struct PowerUpsConfig;
struct SpritesConfig;

/// Brings the rewards out of a chest, and sends them on to their places on the screen when it is dismissed.
class ChestItemsPresenter final {
public:
    /// The end of `animation` puts every reward in its place at once, and that of `dismiss` makes them leave.
    std::vector<ItemRewardView*> AnimateChestRewards(const ChestRewardDto& dto, Vec2 origin, const RewardPlaces& places,
                                                     IDisposer& dismiss, IDisposer& animation);

private:
    void ShowItem(ItemRewardView& view, const ItemDto& item) const;
    void ShowPowerUp(ItemRewardView& view, const ItemDto& item) const;
    Vec2 GoalOf(const ItemDto& item) const;

    IViewPool<ItemRewardView>& _pool = Inject();
    IRewardTargetsService& _targets = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const SpritesConfig& _sprites = Inject();
    const JewelsConfig& _jewels = Inject();
};

} // namespace brackwold
