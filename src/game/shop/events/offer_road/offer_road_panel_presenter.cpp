/*
 * Draws the road of the current event and turns a click on a tier into a reward or a store
 * purchase. Opening the panel rebuilds the road if the current event is not the one last built,
 * and the rebuild binds prices, buttons, level and time left to the model under one disposer. The
 * model's level then decides which tier's button is enabled, and a claim moves that level on.
 * Gifts and ads are paid here, while a store tier only has its purchase started.
 */
#include "game/shop/events/offer_road/offer_road_panel_presenter.h"

#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <stdexcept>

namespace brackwold {

bool OfferRoadPanelPresenter::ShouldShowPopup() const {
    return _model.ShouldShowPopup();
}

std::string OfferRoadPanelPresenter::HeldFor() const {
    return std::to_string(_model.CurrentEventId().Value());
}

// The same event keeps its rows and their bindings from one opening to the next. Without a current
// event nothing is rebuilt either, and the old road stays in place.
void OfferRoadPanelPresenter::OnBeforeOpen() {
    if (_model.CurrentEvent() && _model.CurrentEvent()->Id != _builtEventId)
        BuildRoad();
}

void OfferRoadPanelPresenter::BuildRoad() {
    // The old bindings go first, because they hold references to rows and buttons that Build is
    // about to destroy.
    _roadDisposer.Clear();
    const OfferRoadEventData& event = *_model.CurrentEvent();
    _builtEventId = event.Id;
    OfferRoadPanelView& view = View();
    const std::vector<OfferRoadRewardEntry>& tiers = event.Rewards;
    view.Build(static_cast<int>(tiers.size()));
    view.SetTheme(event.Visuals);
    const std::vector<OfferRoadItemView*>& items = view.Items();
    // Stops at the shorter of the two lists. Build adds items in pairs, and none at all below four
    // tiers, so their count can differ from that of the tiers.
    for (std::size_t index = 0; index < tiers.size() && index < items.size(); ++index) {
        const OfferRoadRewardEntry& tier = tiers[index];
        const int tierIndex = static_cast<int>(index);
        OfferRoadItemView& item = *items[index];
        // Scaled once for each build, then both shown and captured by the click handlers, so a
        // gift or ad tier pays the amount that its row displays.
        const ItemDto shown = _scalable.ReplaceDTOs(tier.Payout, ScalableMethod::Monetization, true);
        const ItemData& data = _catalog.GetItem(shown.Id);
        item.SetPurchaseType(tier.PurchaseType);
        item.RewardItemView().SetIcon(data.Icon);
        item.RewardItemView().SetTitle(Formatter::XAmount(shown.Amount));
        item.RewardItemView().SetTooltip(Formatter::GetItemDtoNameAndDescription(data, shown.Amount).Name);
        if (tier.IsPurchase()) {
            // The price belongs to the shop package with the same store id. It is subscribed to
            // rather than read once, so a later change still reaches the row; without a matching
            // package no price is set.
            for (IIapPackageModel* offer : _shop.AllIaps())
                if (offer->Definition().StoreId() == tier.StoreId) {
                    offer->PriceString()
                        .Subscribe([&view, tierIndex](const std::string& price) { view.SetPrice(tierIndex, price); })
                        .AddTo(_roadDisposer);
                    break;
                }
        }
        ReactiveButton& button = item.GetButton(tier.PurchaseType);
        if (tier.IsAdWatch()) {
            // An ad tier is claimed from this presenter's callback and not from the button's own
            // click, and the level switches it through Toggle.
            RewardedAdButtonPresenter& ad = _adButtons.Create(
                item.AdButton(), AdPlacement::OfferRoad,
                [this, tierIndex, tier, shown] { OnPurchaseClicked(tierIndex, tier, shown); }, _roadDisposer);
            _model.CurrentRewardLevel()
                .Subscribe([&ad, tierIndex](int level) { ad.Toggle(level == tierIndex); })
                .AddTo(_roadDisposer);
        } else {
            // The handler keeps its own copies of the tier and the shown item. The references
            // above point into the model's current event, which can change while this road is
            // still on show.
            button.OnButtonClicked()
                .Subscribe([this, tierIndex, tier, shown] { OnPurchaseClicked(tierIndex, tier, shown); })
                .AddTo(_roadDisposer);
            // Exactly the tier whose index equals the level is enabled: at level 2 that is the
            // third one, and a claim that raises the level to 3 hands over to the fourth.
            _model.CurrentRewardLevel()
                .Subscribe([&button, tierIndex](int level) { button.SetInteractable(level == tierIndex); })
                .AddTo(_roadDisposer);
        }
        button.OnButtonClickedNonInteractable().Subscribe([this] { ShowNotYetUnlockedToaster(); }).AddTo(_roadDisposer);
    }
    _model.CurrentRewardLevel().Subscribe([this](int level) { SetRewardsCollected(level); }).AddTo(_roadDisposer);
    ShowTexts(event.Visuals);
    _model.SecondsLeft().Subscribe([this](double seconds) { View().SetTimeLeft(seconds); }).AddTo(_roadDisposer);
}

// Checks everything again at the click, since the rows stay until the next opening and may outlive
// their event. The captured tier and reward are trusted only after the built id has matched the
// current one.
void OfferRoadPanelPresenter::OnPurchaseClicked(int purchaseIndex, const OfferRoadRewardEntry& tier,
                                                const ItemDto& shownReward) {
    // Only the shown event's current tier, and only while it runs.
    if (purchaseIndex != _model.CurrentRewardLevel().Value() || !_model.IsActive().Value() || !_model.CurrentEvent() ||
        _model.CurrentEvent()->Id != _builtEventId) {
        ShowNotYetUnlockedToaster();
        return;
    }
    switch (tier.PurchaseType) {
    case OfferRoadPurchaseType::Gift:
    case OfferRoadPurchaseType::Ad: {
        // The level moves in the same transaction: nothing can pay the tier twice.
        const ItemList granted = _transactions.Process(
            TransactionData::OfferRoad({shownReward}).With([this] { _model.SetNextRewardLevel(_builtEventId); }));
        // The panel appears only if something was granted and its first item is no currency.
        // Looking at the front is enough, as a single item went into the transaction.
        if (!granted.empty() && _catalog.GetItem(granted.front().Id).Item.ItemType != ItemType::Currencies)
            _rewardsReceived.Show(granted);
        return;
    }
    // Nothing is paid at this point: the reward comes from GetNextPurchaseReward once the product
    // is delivered, and the level moves then too.
    case OfferRoadPurchaseType::Iap: _model.InitiatePurchase(purchaseIndex); return;
    }
    // Reached only by a value outside the three enumerators, as each case above returns.
    throw std::out_of_range("purchaseType");
}

void OfferRoadPanelPresenter::SetRewardsCollected(int currentLevel) {
    const int count = static_cast<int>(View().Items().size());
    for (int index = 0; index < count; ++index)
        View().SetRewardState(index, index > currentLevel, index == currentLevel);
}

} // namespace brackwold
