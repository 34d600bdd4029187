/*
 * Connects the main screen's bubble to the free rewards model: the button grants the reward
 * through the model, and the model's state sets the bubble's visibility and icon. IsShown reads
 * the current values itself, so the view and outside callers get the same answer.
 */
#include "game/shop/daily_rewards/shop_ad_rewards_bubble_presenter.h"

#include "base/reactive/combine.h"
#include "game/economy/item_catalog.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/shop/daily_rewards/shop_ad_rewards_bubble.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"

namespace brackwold {

void ShopAdRewardsBubblePresenter::Initialize() {
    RewardedAdButtonPresenter& adButton =
        _adButtons.Create(_view.AdReactiveButton(), _model.Placement(), [this] { _model.GiveFreeReward(); }, _disposer);
    // An ad that becomes ready must not open the button while no reward is due.
    _model.CanCollect().Subscribe([&adButton](bool canCollect) { adButton.Toggle(canCollect); }).AddTo(_disposer);
    CombineLatestNonAlloc(_model.ShouldShow(), _model.DailyRewardsCollected())
        .Subscribe([this] {
            const bool shouldShow = _model.ShouldShow().Value();
            const int collected = _model.DailyRewardsCollected().Value();
            _view.SetVisible(IsShown());
            // The count of claims is also the index of the next reward: after one claim, entry 1
            // gives the icon. The last test keeps the index inside a list that is not filled yet.
            // On return the old icon stays.
            if (!shouldShow || collected > 2 || collected >= _model.Payouts().Count())
                return;
            const ItemList& next = _model.Payouts()[collected];
            if (!next.empty())
                _view.SetIcon(_catalog.GetItem(next.front().Id).Item.CurrencyType);
        })
        .AddTo(_disposer);
}

bool ShopAdRewardsBubblePresenter::IsShown() const {
    return _model.ShouldShow().Value() && _talents.Level().Value() > 0;
}

} // namespace brackwold
