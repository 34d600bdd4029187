/*
 * Fills the treasure road's panel from the model and turns clicks into claims. Opening draws
 * everything through UpdateAll; a claim moves the model's level, the level's change starts the
 * slide, and the slide's end redraws the slots. The shown event id and level remember what is on
 * screen, so that changes of the model can be compared with it. Bindings made per redraw have a
 * disposer of their own, while those of InitializeView last for the whole Lifetime().
 */
#include "game/shop/events/treasure_road/endless_treasure_road_panel_presenter.h"

#include "base/random/presentation_random.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <climits>
#include <stdexcept>

namespace brackwold {

void EndlessTreasureRoadPanelPresenter::InitializeView() {
    EndlessTreasureRoadPanelView& view = View();
    view.OnMoveUpAnimationFinished().Subscribe([this] { UpdateRewardsView(); }).AddTo(Lifetime());
    _model.SecondsLeft().Subscribe([this](double seconds) { View().SetTimeLeft(seconds); }).AddTo(Lifetime());
    _model.OnNewEventStarted()
        .Subscribe([this] {
            // The model repeats this for the same event too. A redraw during a slide would refill
            // the slots before they change places, so it is left out; the slide's end redraws the
            // tiers.
            if (!View().IsMovingUp())
                UpdateAll();
        })
        .AddTo(Lifetime());
    // Every claim slides the window, a purchase that was delivered while the panel is open too.
    _model.CurrentRewardLevel()
        .Changes()
        .Subscribe([this](int level) {
            if (!IsOpen() || _model.CurrentEventId().Value() != _shownEventId)
                return;
            // One step on, as from 3 to 4, slides. Another change, such as 3 to 5, redraws at
            // once, or at the slide's end if one is running. A step that comes during a slide
            // starts no second one, but the redraw at its end reads the latest level.
            if (level == _shownLevel + 1) {
                _shownLevel = level;
                View().MoveUp(_settings.MoveUpDuration, _random);
            } else if (!View().IsMovingUp()) {
                UpdateRewardsView();
            }
        })
        .AddTo(Lifetime());
    // Bound once, since the slots only trade places and a locked tier can come to stand in any of
    // them.
    for (EndlessTreasureRoadItemView* slot : view.ItemViews())
        for (const EndlessTreasureRoadPurchaseType type :
             {EndlessTreasureRoadPurchaseType::Gift, EndlessTreasureRoadPurchaseType::Iap,
              EndlessTreasureRoadPurchaseType::Ad})
            slot->GetButton(type)
                .OnButtonClickedNonInteractable()
                .Subscribe([this] { ShowNotYetUnlockedToaster(); })
                .AddTo(Lifetime());
}

void EndlessTreasureRoadPanelPresenter::OnBeforeOpen() {
    UpdateAll();
}

void EndlessTreasureRoadPanelPresenter::UpdateAll() {
    if (!_model.CurrentEvent())
        return;
    const EndlessTreasureRoadEventData& event = *_model.CurrentEvent();
    // Kept for the staleness check and for SetNextRewardLevel, so that a claim is tied to the
    // event on screen and not to whichever is current at the click.
    _shownEventId = event.Id;
    View().SetMainImage(event.Visuals.MainImage);
    UpdateRewardsView();
    ShowTexts(event.Visuals);
}

void EndlessTreasureRoadPanelPresenter::UpdateRewardsView() {
    // Must come before the new bindings: a leftover handler would answer the same click with its
    // old tier index.
    _rewardViewDisposer.Clear();
    EndlessTreasureRoadPanelView& view = View();
    const int level = _model.CurrentRewardLevel().Value();
    _shownLevel = level;
    std::vector<EndlessTreasureRoadRewardEntry> window = _model.CurrentFiveRewards();
    // The slot below the window is the one that slides in: it shows the next tier while there is one.
    const std::vector<EndlessTreasureRoadRewardEntry>& all = _model.AllRewards();
    // At level 2 the window is tiers 2 to 6 and the next is 7. With 8 tiers it is added; with 7 a
    // slot after the window shows the road's end instead.
    if (const std::size_t next = static_cast<std::size_t>(std::max(0, level)) + window.size();
        window.size() == 5 && next < all.size())
        window.push_back(all[next]);
    const std::vector<EndlessTreasureRoadItemView*>& slots = view.ItemViews();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Named by their place in the window, for whoever reads the screen.
        slots[slot]->GetNode().SetName("slot" + std::to_string(slot));
        if (slot >= window.size()) {
            // The first slot past the road's end says so; the rest are hidden.
            if (slot == window.size())
                slots[slot]->ShowActiveGroup(false);
            else
                slots[slot]->SetObjectEnabled(false);
            continue;
        }
        const EndlessTreasureRoadRewardEntry& tier = window[slot];
        const int purchaseIndex = level + static_cast<int>(slot);
        std::vector<EndlessTreasureRewardDto> shown;
        for (const ItemDto& payout : _scalable.ReplaceDTOs(tier.Payouts, ScalableMethod::Monetization, true)) {
            const ItemData& data = _catalog.GetItem(payout.Id);
            shown.push_back({.Icon = data.Icon,
                             .Amount = payout.Amount,
                             .Tooltip = Formatter::GetItemDtoNameAndDescription(data, payout.Amount).Name,
                             .Item = payout,
                             .RewardIndex = purchaseIndex});
        }
        const int slotIndex = static_cast<int>(slot);
        view.SetupItemViewRewards(slotIndex, tier.PurchaseType, shown);
        if (tier.IsPurchase())
            for (IIapPackageModel* offer : _shop.AllIaps())
                if (offer->Definition().StoreId() == tier.StoreId) {
                    // Stays subscribed, so a later price reaches the slot too. The slot index
                    // holds only until the slots rotate, after which the redraw drops this
                    // binding.
                    offer->PriceString()
                        .Subscribe([&view, slotIndex](const std::string& price) { view.SetPrice(slotIndex, price); })
                        .AddTo(_rewardViewDisposer);
                    break;
                }
        EndlessTreasureRoadItemView& item = *slots[slot];
        // Copies the tier and its rewards, as the local window is gone when the click comes.
        const auto claim = [this, purchaseIndex, tier, shown] { OnPurchaseClicked(purchaseIndex, tier, shown); };
        if (tier.IsAdWatch())
            _adButtons.Create(item.AdButton(), AdPlacement::EndlessTreasureRoad, claim, _rewardViewDisposer)
                .Toggle(purchaseIndex == level);
        else
            item.GetButton(tier.PurchaseType).OnButtonClicked().Subscribe(claim).AddTo(_rewardViewDisposer);
    }
}

// The level is read anew at the click, since a button keeps its index until the next redraw: after
// tier 3 is claimed the level is 4, and a second click on 3 only brings the toaster.
void EndlessTreasureRoadPanelPresenter::OnPurchaseClicked(int purchaseIndex, const EndlessTreasureRoadRewardEntry& tier,
                                                          const std::vector<EndlessTreasureRewardDto>& shownRewards) {
    // Only the shown event's current tier, and only while it runs.
    if (purchaseIndex != _model.CurrentRewardLevel().Value() || IsStale()) {
        ShowNotYetUnlockedToaster();
        return;
    }
    switch (tier.PurchaseType) {
    case EndlessTreasureRoadPurchaseType::Gift:
    case EndlessTreasureRoadPurchaseType::Ad: {
        // Pays the scaled amounts that were shown, not the tier's raw payouts.
        ItemList payout;
        for (const EndlessTreasureRewardDto& reward : shownRewards)
            payout.push_back(reward.Item);
        // The level moves in the same transaction: nothing can pay the tier twice.
        const ItemList granted = _transactions.Process(
            TransactionData::EndlessTreasureRoad(payout).With([this] { _model.SetNextRewardLevel(_shownEventId); }));
        // Currencies alone open no rewards panel; one other item is enough to show the whole
        // grant.
        if (std::ranges::any_of(granted, [this](const ItemDto& item) {
                return _catalog.GetItem(item.Id).Item.ItemType != ItemType::Currencies;
            }))
            _rewardsReceived.Show(granted);
        return;
    }
    // Nothing is paid here: the level moves on delivery, and its subscription then slides the
    // panel.
    case EndlessTreasureRoadPurchaseType::Iap: _model.InitiatePurchase(purchaseIndex); return;
    }
    throw std::out_of_range("purchaseType");
}

} // namespace brackwold
