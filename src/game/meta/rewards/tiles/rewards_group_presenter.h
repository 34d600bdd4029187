#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/economy/item_dto.h"

namespace brackwold {

class ItemCatalog;
class RewardItemView;
struct ItemData;
struct JewelsConfig;
class RewardGroupView;

enum class ItemClaimedDisplayType { None, Checkmark, BlackAndWhite };

/// Fills a group of tiles: equipment and jewels from the rarest down, then hero shards, then the rest summed by item.
class RewardsGroupPresenter final {
public:
    static constexpr std::size_t MaxRewardDisplayAmount = 500;

    explicit RewardsGroupPresenter(RewardGroupView& view) : _view(view) {}

    /// Replaces the tiles. With `animate`, several rewards pop in one after another.
    void SetupClaimableRewards(const ItemList& rewards, ItemClaimedDisplayType claimed, bool animate);
    void SetupClaimableRewards(const ItemList& rewards, bool claimed, bool animate) {
        SetupClaimableRewards(rewards, claimed ? ItemClaimedDisplayType::Checkmark : ItemClaimedDisplayType::None,
                              animate);
    }

private:
    void ShowJewelLevel(RewardItemView& tile, const ItemData& data, int level) const;
    ItemList InDisplayOrder(const ItemList& rewards) const;

    const ItemCatalog& _catalog = Inject();
    const JewelsConfig& _jewels = Inject();
    ITransientDisposer& _filling = Inject();
    RewardGroupView& _view;
};

using IRewardsGroupPresenterFactory = IFactory<RewardsGroupPresenter&, RewardGroupView&>;

} // namespace brackwold
