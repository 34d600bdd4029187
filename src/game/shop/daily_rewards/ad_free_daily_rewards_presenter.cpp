/*
 * Mirrors the free rewards model in the shop's row of buttons and passes a finished ad or claim
 * back to it. Each button is found by the currency of its reward and given that reward's place in
 * the claim order. The states then go by place, so UpdatePayloads has to run before
 * SetAdCoinAvailableState. The title and subtitle are redrawn separately, from the connection, the
 * claim state and the seconds to the reset.
 */
#include "game/shop/daily_rewards/ad_free_daily_rewards_presenter.h"

#include "base/reactive/combine.h"
#include "engine/text/label.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/shop/daily_rewards/shop_daily_rewards_view.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

ADFreeDailyRewardsPresenter::ADFreeDailyRewardsPresenter(ShopDailyRewardsView& view, IDisposer&) : _view(view) {}

void ADFreeDailyRewardsPresenter::Initialize() {
    _model.UpdatePayload();
    // The listener for additions to the list is attached only further down, so this first rebuild
    // has to be shown by hand.
    UpdatePayloads();
    // Made before the states are first shown, which switch them.
    for (DailyRewardsAdButton* button : _view.DailyRewardsAdButtons())
        _adButtons.push_back(
            {button, &_rewardedAdButtonControllerFactory.Create(
                         button->AdButton(), _model.Placement(), [this] { _model.GiveFreeReward(); }, _disposer)});
    CombineLatestNonAlloc(_model.CanCollect(), _model.DailyRewardsCollected())
        .Subscribe(
            [this] { SetAdCoinAvailableState(_model.CanCollect().Value(), _model.DailyRewardsCollected().Value()); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(_networkConnectionProvider.IsConnected(), _model.CanCollect(), _model.SecondsToReset())
        .Subscribe([this] { ShowTitle(); })
        .AddTo(_disposer);
    _model.NoAdsEnabled()
        .Subscribe([this](bool noAds) {
            for (DailyRewardsAdButton* button : _view.DailyRewardsAdButtons())
                button->SetNoAdsEnabled(noAds);
        })
        .AddTo(_disposer);
    // A rebuild adds three lists in a row: one pass at the end of the frame shows them all.
    _model.Payouts()
        .ObserveAdd()
        .DebounceToEndOfFrame()
        .Subscribe([this] {
            UpdatePayloads();
            // The buttons may have changed places, and their states go with their places.
            SetAdCoinAvailableState(_model.CanCollect().Value(), _model.DailyRewardsCollected().Value());
        })
        .AddTo(_disposer);
}

// The position in the payout list becomes the button's index, which is later compared with the
// count of claims. An empty payout is skipped, and its button keeps the amount and place it had.
void ADFreeDailyRewardsPresenter::UpdatePayloads() {
    for (int index = 0; index < _model.Payouts().Count(); ++index) {
        const ItemList& payout = _model.Payouts()[index];
        if (payout.empty())
            continue;
        const ItemDto& item = payout.front();
        DailyRewardsAdButton& button = _view.GetRewardViewOfType(_itemCatalog.GetItem(item.Id).Item.CurrencyType);
        button.SetAmount(item.Amount);
        button.SetIndex(index);
    }
}

void ADFreeDailyRewardsPresenter::SetAdCoinAvailableState(bool canCollect, int amountCollected) {
    // Drops the click listener of the previous pass. Without this, each pass that shows the info
    // button would add another listener, and one tap would show several messages.
    _transientDisposer.Clear();
    // Must come before the info button is shown below, because the view's SetState hides all the
    // info buttons.
    _view.SetState(canCollect, amountCollected);
    // The ad button's presenter answers the ads' own state too: only the reward that is due may play one.
    for (const auto& [button, presenter] : _adButtons)
        presenter->Toggle(canCollect && button->Index() == amountCollected);
    if (canCollect || amountCollected != 2)
        return;
    // Coins and gems are claimed and the key waits for equipment: say when that comes.
    ReactiveButton& info = _view.GetRewardViewOfType(CurrencyType::ChestKeySilver).InfoButton();
    info.SetActive(true);
    info.OnButtonClicked()
        .Subscribe([this] {
            _toasterMessageModel.Show(Formatter::ReachChapter(_featureUnlockConfig.EquipmentUnlockChapter), 3);
        })
        .AddTo(_transientDisposer);
}

bool ADFreeDailyRewardsPresenter::ShouldShowTimer() const {
    // The 3 matches the model's RewardsPerDay. A player whose equipment is locked cannot claim
    // after two rewards either, but the count of 2 keeps the countdown away and the info button
    // explains the wait instead.
    return !_model.CanCollect().Value() && _model.DailyRewardsCollected().Value() == 3;
}

void ADFreeDailyRewardsPresenter::ShowTitle() {
    const double seconds = _model.SecondsToReset().Value();
    std::string title = ScriptLocalization::daily_free_deals();
    if (ShouldShowTimer() && seconds > 0)
        title += " " + Formatter::In(seconds);
    _view.Title().SetText(title);
    // The view may have no subtitle. Where there is one, it shows only when nothing can be claimed
    // and there are no seconds left to count down, and it then tells a player who is offline that
    // a connection is needed.
    if (Label* subtitle = _view.Subtitle()) {
        subtitle->SetActive(!_model.CanCollect().Value() && seconds <= 0);
        subtitle->SetText(_networkConnectionProvider.IsConnected().Value() ? ScriptLocalization::loading()
                                                                           : ScriptLocalization::requires_internet());
    }
}

} // namespace brackwold
