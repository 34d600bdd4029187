/*
 * Fills the inventory panel with one item per potion package and keeps its amount and price up to
 * date. The spawned items and the subscriptions share the presenter's `Lifetime()`, which matters
 * because the callbacks hold references to the items.
 */
#include "game/run/pickups/potions/potions_panel_presenter.h"

#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

void PotionsPanelPresenter::InitializeView() {
    // Does not look at `IsEnabled`, so a package gets an item here even if the in-run menu leaves
    // it out.
    for (const PotionPackage& offer : _potions->PotionPackages())
        SetUpItem(_itemViews->Spawn(Lifetime(), View().InventoryContainer), offer);
}

void PotionsPanelPresenter::SetUpItem(PotionInventoryItemView& item, PotionPackage offer) {
    const CurrencyType currency = offer.Potion->CurrencyType;
    item.GetNode().SetName(fmt::format("{}", offer.Potion->Type));
    item.Icon->SetSprite(_catalog.GetCurrencyConfig(currency).Icon);
    item.Title->SetText(offer.Potion->LocalizedName());
    item.Description->SetText(offer.Potion->LocalizedDescription());
    _currencies.GetDelayed(currency)
        .DelayedAmount()
        .Subscribe([&item](std::int64_t amount) { item.Amount->SetText(Formatter::Amount(amount)); })
        .AddTo(Lifetime());
    // Each potion has its own icon as the target here, unlike in the run, where they share one.
    _rewardTargets.SetTarget(ToRewardTargetType(currency), item.Icon->GetNode());
    SetUpBuyButton(*item.BuyButton, offer);
}

void PotionsPanelPresenter::SetUpBuyButton(ReactiveButton& button, PotionPackage offer) {
    // Outlives this function as a subscriber, so it copies the package pointer and refers to the
    // button, which must outlive the subscription.
    const auto showPrice = [&button, package = offer.Package](bool canBuy) {
        const auto cost = static_cast<double>(package->Cost().Value());
        button.SetText(Formatter::CanBuyWithCurrency(cost, package->CostCurrencyType(), canBuy, true));
        // Decides which of the two subscriptions below gets a tap: the one that buys or the one
        // that opens the shop.
        button.SetInteractable(canBuy);
    };
    offer.Package->CanBuy().Subscribe(showPrice).AddTo(Lifetime());
    button.OnButtonClicked()
        .Subscribe([this, offer] { _potions->OfferPackage(offer, Lifetime().Token()).Forget(); })
        .AddTo(Lifetime());
    button.OnButtonClickedNonInteractable()
        .Subscribe([this] { _shop.ShowAndReturn(ShopCategoryType::Gems); })
        .AddTo(Lifetime());
}

} // namespace brackwold
