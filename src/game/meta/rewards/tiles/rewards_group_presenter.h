#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/economy/item_dto.h"

namespace brackwold {

struct EquipmentConfig;
class IEquipmentModel;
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
    /// Gear shows its level where other rewards show their amount.
    void ShowJewelLevel(RewardItemView& tile, const ItemData& data, int level) const;
    void ShowEquipmentLevel(RewardItemView& tile, const ItemData& data) const;
    ItemList InDisplayOrder(const ItemList& rewards) const;

    const ItemCatalog& _catalog = Inject();
    const JewelsConfig& _jewels = Inject();
    const EquipmentConfig& _equipmentConfig = Inject();
    const IEquipmentModel& _equipment = Inject();
    ITransientDisposer& _filling = Inject();
    RewardGroupView& _view;
};

using IRewardsGroupPresenterFactory = IFactory<RewardsGroupPresenter&, RewardGroupView&>;

} // namespace brackwold
