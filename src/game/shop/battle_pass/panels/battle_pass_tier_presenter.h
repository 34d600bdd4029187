#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"

namespace brackwold {

class BattlePassLastTierView;
class BattlePassTierView;
class IBattlePassLastTierModel;
class IBattlePassModel;
class IBattlePassPopupModel;
class IBattlePassRewardsModel;
class IBattlePassTierModel;
class IDisposer;
class IHeroShardRewardSelectionPanelModel;
class IPanelManagementService;
class ItemCatalog;
class RewardsReceivedPanelTrigger;

/// Shows one authored tier in a row while the row is in sight, and claims its rewards. A premium reward that is the
/// placeholder of hero shards asks for the hero first; the choice holds for the rest of the season.
class BattlePassTierPresenter final {
public:
    BattlePassTierPresenter(BattlePassTierView& view, IBattlePassTierModel& model, IDisposer& disposer);

private:
    void UpdateHeroShardSlot();
    void ClaimPremium();
    void OpenHeroChoice(std::function<void(int shardItemId)> then);
    void SetViewState();
    void ShowGranted(const ItemList& granted);

    BattlePassTierView& _view;
    IBattlePassTierModel& _model;
    IDisposer& _disposer;
    const ItemCatalog& _itemCatalog = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceivedTrigger = Inject();
    IBattlePassPopupModel& _battlePassPopupModel = Inject();
    IPanelManagementService& _panelManagementService = Inject();
    IHeroShardRewardSelectionPanelModel& _heroShardRewardSelectionPanelModel = Inject();
    IBattlePassRewardsModel& _battlePassModel = Inject();
    TransientDisposer _heroShardRewardSelectionDisposer{_disposer};
    int _heroShardChestItemId = 0;
    bool _isHeroShardPlaceholder = false;
};

/// Shows the recurring tiers in the list's last row.
class BattlePassLastTierPresenter final {
public:
    BattlePassLastTierPresenter(BattlePassLastTierView& view, IBattlePassLastTierModel& model, IDisposer& disposer);

private:
    const ItemCatalog& _itemCatalog = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceivedTrigger = Inject();
    IBattlePassModel& _battlePassModel = Inject();
};

using IBattlePassTierPresenterFactory =
    IFactory<BattlePassTierPresenter&, BattlePassTierView&, IBattlePassTierModel&, IDisposer&>;
using IBattlePassLastTierPresenterFactory =
    IFactory<BattlePassLastTierPresenter&, BattlePassLastTierView&, IBattlePassLastTierModel&, IDisposer&>;

} // namespace brackwold
