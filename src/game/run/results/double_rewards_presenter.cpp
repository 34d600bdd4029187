/*
 * Runs the buttons under a run's loot from two flags: Show sets whether the loot can be
 * multiplied, Multiply records that it has been. The ad button and the free button both end in
 * Multiply, and a change to either flag or to the no-ads state is followed by Refresh, which works
 * out the visibility of all four buttons anew.
 */
#include "game/run/results/double_rewards_presenter.h"

#include "game/app/platform/i_network_connection_provider.h"
#include "game/economy/currency_type_extensions.h"
#include "game/localisation/script_localization.h"
#include "game/persistence/i_savegame_service.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

DoubleRewardsPresenter::DoubleRewardsPresenter(DoubleRewardsView& view, std::function<void()> onMultiplied)
    : _view(view), _onMultiplied(std::move(onMultiplied)) {
    _view.SetActive(false);
    _adButtons.Create(*_view.DoubleRewards, AdPlacement::DoubleRewards, [this] { Multiply(); }, _disposer);
    // Saved as the ad's button saves after its reward: the run's pay comes with no transaction.
    _view.NoAdsDoubleRewardsButton->OnButtonClicked()
        .Subscribe([this] {
            Multiply();
            _savegames.Save();
        })
        .AddTo(_disposer);
    // Uses _offers without a test, relying on Refresh to keep this button hidden when no offer
    // model was injected.
    _view.NoAdsOffer->OnButtonClicked().Subscribe([this] { _offers->ShowNoAdsOfferPopup(); }).AddTo(_disposer);
    _noAds.NoAdsActive().Subscribe([this] { Refresh(); }).AddTo(_disposer);
}

// The offer text is built here once, before any multiplying, while Refresh changes only visibility
// and the collect text.
void DoubleRewardsPresenter::Show(bool canMultiply) {
    _canMultiply = canMultiply;
    _view.SetActive(true);
    _view.DoubleRewards->SetText(OfferText());
    _view.NoAdsDoubleRewardsButton->SetText(OfferText());
    Refresh();
}

void DoubleRewardsPresenter::Refresh() {
    const bool isFree = _noAds.NoAdsActive().Value();
    _view.DoubleRewards->SetVisible(IsOffering() && !isFree);
    _view.NoAdsDoubleRewardsButton->SetVisible(IsOffering() && isFree);
    _view.NoAdsOffer->SetVisible(_offers && _canMultiply && !isFree && _network.IsConnected().Value());
    _view.CollectButton->SetVisible(!IsOffering());
    // "Collect" also stays after multiplying, since _canMultiply is not reset; "exit" means that
    // there was nothing to multiply.
    _view.CollectButton->SetText(_canMultiply ? ScriptLocalization::collect() : ScriptLocalization::exit());
}

void DoubleRewardsPresenter::Multiply() {
    if (!IsOffering())
        return;
    // Set before the rewards change, so that a second call from either button stops at the test
    // above. Refresh precedes the callback, so the owner finds the collect button already visible.
    _hasMultiplied = true;
    _rewards.MultiplyRewards();
    Refresh();
    _onMultiplied();
}

std::string DoubleRewardsPresenter::OfferText() const {
    if (_levelState.GameMode() != GameMode::Adventure)
        return ScriptLocalization::double_rewards();

    std::int64_t scrolls = 0;
    std::string others;
    for (const auto& [currency, bonus] : _rewards.MultipliedRewards()) {
        // Other currencies are listed one by one, while scrolls of all kinds are summed: 3 of one
        // and 2 of another show as a single 5.
        if (IsScroll(currency))
            scrolls += bonus;
        else
            others += (others.empty() ? "" : " ") + Formatter::Currency(bonus, currency, true);
    }
    const std::string scrollsText = scrolls > 0 ? InlineSprites::Scrolls + Formatter::Amount(scrolls) + " " : "";
    return ScriptLocalization::ad_bonus() + "\n" + scrollsText + others;
}

} // namespace brackwold
