#pragma once

#include "base/inject/inject.h"
#include "game/shop/daily_rewards/i_shop_ad_rewards_bubble_presenter.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

namespace brackwold {

class IADFreeDailyRewardsModel;
class ITalentsModel;
class ItemCatalog;
class ShopAdRewardsBubble;

/// Offers the day's next free reward on the main screen, once the player has levelled a talent: an ad and the reward
/// go straight through, without the shop.
class ShopAdRewardsBubblePresenter final : public IInitializable, public IShopAdRewardsBubblePresenter {
public:
    void Initialize() override;
    bool IsShown() const override;

private:
    IDisposer& _disposer = Inject();
    ShopAdRewardsBubble& _view = Inject();
    IADFreeDailyRewardsModel& _model = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    ITalentsModel& _talents = Inject();
    const ItemCatalog& _catalog = Inject();
};

} // namespace brackwold
