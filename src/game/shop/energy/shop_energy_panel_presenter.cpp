/*
 * Fills the shop's energy panel and offers two refills, one for an ad and one for gems.
 * InitializeView attaches the listeners that last as long as the presenter, while OnBeforeOpen
 * adds one that belongs to a single opening. The refill model decides what is allowed and grants
 * it, and this code only shows its state and forwards the taps.
 */
#include "game/shop/energy/shop_energy_panel_presenter.h"

#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/meta/energy/i_energy_refill_model.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

void ShopEnergyPanelPresenter::InitializeView() {
    ShopEnergyPanelView& view = View();
    _adButtons.Create(
        view.AdButton(), AdPlacement::AdLivesRefill, [this] { _refills.GiveAdRewardRefill(); }, Lifetime());
    _refills.NoAdsEnabled()
        .Subscribe([this, &view](bool noAds) {
            view.NoAds = noAds;
            view.AdEnergyAmount(_config.RefillWithAdPayout.Amount);
            view.AdButton().SetText(noAds ? ScriptLocalization::claim() : ScriptLocalization::free());
        })
        .AddTo(Lifetime());
    // The model counts the refills already used, while the panel shows those left, so the count is
    // taken from the day's maximum.
    _refills.AdRefillsDoneToday()
        .Subscribe([this, &view](int done) { view.AdsRemaining(_refills.MaxAdRefillPerDay() - done); })
        .AddTo(Lifetime());
    CombineLatestNonAlloc(_refills.CanRefillWithAd(), _energy.IsFull())
        .Subscribe([this, &view] {
            const bool canRefill = _refills.CanRefillWithAd().Value();
            // The message covers two cases. With refills left and a full tank it says full. With
            // none left it asks the player to come back tomorrow, whether the tank is full or not.
            view.NoMoreAdsVisible(!canRefill || _energy.IsFull().Value());
            // No refill left today says more than a full tank does.
            view.NoMoreAdsText(canRefill ? ScriptLocalization::full() : ScriptLocalization::comeback_tomorrow());
        })
        .AddTo(Lifetime());
    _refills.RefillWithGemsPayment().Subscribe([this] { UpdateViewBuyButtonText(); }).AddTo(Lifetime());
    view.AdEnergyAmount(_config.RefillWithAdPayout.Amount);
    UpdateViewBuyButtonText();
    view.BuyButton().OnButtonClicked().Subscribe([this] { OnBuyClicked(); }).AddTo(Lifetime());
}

void ShopEnergyPanelPresenter::OnBeforeOpen() {
    // Read at each opening, so that a maximum that has changed since the last one is shown.
    View().GemEnergyAmount(_energy.MaxEnergy().Value());
    // An ad's refill leaves the panel open: a player who can pay a chapter again is no longer out of energy.
    CombineLatestNonAlloc(_energy.CurrentAmount(), _discountedEnergy.IsActive())
        .Subscribe([this] {
            View().Title(_levelPayment.HasEnergyForNormalLevel() ? ScriptLocalization::energy_boost()
                                                                 : ScriptLocalization::out_of_energy());
        })
        .AddTo(OpenDisposer());
}

void ShopEnergyPanelPresenter::UpdateViewBuyButtonText() {
    const double price = static_cast<double>(_refills.RefillWithGemsPayment().Value().Amount);
    View().BuyButton().SetText(Formatter::Gems(price, true));
}

void ShopEnergyPanelPresenter::OnBuyClicked() {
    // Without this test a tap would go straight to the purchase. When the refill cannot be bought,
    // the gem shop opens and the return skips Close. Only a purchase closes the panel.
    if (!_refills.CanRefillWithGems()) {
        // The energy panel stays below the shop, so that the refill can go through once gems are bought.
        _shop.Show(ShopCategoryType::Gems);
        return;
    }
    _refills.PurchaseRefillWithGems();
    Close();
}

} // namespace brackwold
