/*
 * Fills the offer list's panel and handles its purchases, its ad offer and its bonus claims. Rows
 * are built once per list id and then follow their package models through subscriptions, while the
 * bonus track and the ad's state are read from the model at each opening. A purchase refreshes
 * only the bonus progress; a claim refreshes the whole track. The model decides what may be
 * claimed, and the panel asks it again before it acts.
 */
#include "game/shop/events/offer_list/offer_list_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

void OfferListPanelPresenter::Initialize() {
    // The panel cannot outlast the event: whatever turns the list inactive also closes it.
    _model.IsActive().IfFalse().Subscribe([this] { Close(); }).AddTo(Lifetime());
    _model.OnOfferBought().Subscribe([this] { RefreshBonusProgress(); }).AddTo(Lifetime());
    _model.SecondsLeft()
        .Subscribe([this](double seconds) {
            // Ticks are skipped while the panel is closed; OnBeforeOpen writes the time afresh.
            if (IsOpen())
                View().SetTimeLeft(Formatter::EndsIn(seconds, Color::White()));
        })
        .AddTo(Lifetime());
}

Task<> OfferListPanelPresenter::OpenAsync() {
    if (!_model.IsActive().Value())
        co_return;
    // Recorded only past the active check, so a refused opening does not use up the event's popup.
    _model.SetPanelSeen();
    co_await PanelPresenter::OpenAsync();
}

void OfferListPanelPresenter::OnBeforeOpen() {
    // The same list opened again keeps its rows, whose subscriptions have kept them up to date.
    if (_model.Id() != _builtId)
        BuildRows();
    View().SetTimeLeft(Formatter::EndsIn(_model.SecondsLeft().Value(), Color::White()));
    RefreshBonusTrack();
    RefreshWatchedState();
}

void OfferListPanelPresenter::BuildRows() {
    // The ad and bonus buttons belong to the view and stay from list to list. Without this, a
    // second build would add a second handler to each, and one click would run both.
    _rowsDisposer.Clear();
    _builtId = _model.Id();
    OfferListPanelView& view = View();
    // Needs a current event. OpenAsync gives that by refusing to open while the list is inactive.
    const OfferListTheme& list = _model.CurrentEvent()->List;
    view.SetIllustration(list.Illustration);
    const IShopModel::Models* offers = _shop.OffersByType().Find(IapType::OfferList);
    for (const auto& [offerId, entry] : _model.Offers()) {
        IIapPackageModel* model = nullptr;
        if (offers)
            for (IIapPackageModel* package : *offers)
                if (package->Definition().Id() == offerId) {
                    model = package;
                    break;
                }
        // A cast of null gives null, so the one check below covers both an offer without a package
        // model and a model without a stock.
        auto* stock = dynamic_cast<IOfferListOfferModel*>(model);
        if (!stock)
            continue;
        OfferListOfferView& row = view.AddOfferRow();
        row.GetNode().SetName("offer" + std::to_string(offerId));
        // The model is captured as a pointer by value, since the local variable is gone when the
        // click comes.
        row.PurchaseButton().OnButtonClicked().Subscribe([model] { model->InitiatePurchase(); }).AddTo(_rowsDisposer);
        model->AvailableForPurchase()
            .Subscribe([&row](bool available) { row.PurchaseButton().SetInteractable(available); })
            .AddTo(_rowsDisposer);
        model->PriceString()
            .Subscribe([&row](const std::string& price) { row.PurchaseButton().SetText(price); })
            .AddTo(_rowsDisposer);
        model->Payouts()
            .Subscribe([this, &row](const ItemList& items) { FillPayouts(row, items); })
            .AddTo(_rowsDisposer);
        row.SetValue(Formatter::OfferValueSameLine(model->Definition().OfferValue()));
        stock->Stock().Subscribe([&row](int stock) { row.SetStock(Formatter::Stock(stock)); }).AddTo(_rowsDisposer);
        row.SetStockColor(list.TextHighlightColor);
        row.SetBackgroundColor(list.OfferEntryBackgroundColor);
    }
    // The ad offer: once an event, its payout shown as the player would get it.
    OfferListOfferView& ad = view.AdOffer();
    // The ad offer goes ahead of the rows that were just added, so this has to follow the loop.
    ad.GetNode().SetAsFirstSibling();
    _adButtons
        .Create(
            view.AdButton(), AdPlacement::OfferList,
            [this] {
                // The flag is stored before the payout, and the refresh comes last because it
                // reads that flag.
                _model.SetHasWatchedAd(true);
                PayAdOffer();
                RefreshWatchedState();
            },
            _rowsDisposer)
        .Toggle(true);
    // The scaled amounts can change while the rows stay, so the ad's payout is worked out again on
    // each change.
    _scalable.OnRewardsChanged()
        .Subscribe([this] {
            FillPayouts(View().AdOffer(),
                        _scalable.ReplaceDTOs(_model.AdOfferPayouts(), ScalableMethod::Monetization, true));
        })
        .AddTo(_rowsDisposer);
    FillPayouts(ad, _scalable.ReplaceDTOs(_model.AdOfferPayouts(), ScalableMethod::Monetization, true));
    ad.SetStockColor(list.TextHighlightColor);
    const std::vector<OfferListBonusView*>& bonuses = view.BonusEntries();
    // All bonus buttons of the view are wired, also those beyond the list's bonuses; ClaimBonus
    // rejects an index that has no bonus.
    for (std::size_t index = 0; index < bonuses.size(); ++index)
        bonuses[index]
            ->ClaimButton()
            .OnButtonClicked()
            .Subscribe([this, index] { ClaimBonus(static_cast<int>(index)); })
            .AddTo(_rowsDisposer);
}

void OfferListPanelPresenter::FillPayouts(OfferListOfferView& row, const ItemList& items) {
    const std::vector<RewardItemView*>& slots = row.Payouts();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // The view has a fixed set of slots. With four slots and two items, the last two are
        // hidden; items beyond the last slot are not shown.
        slots[index]->SetVisible(index < items.size());
        if (index >= items.size())
            continue;
        const ItemDto& item = items[index];
        slots[index]->SetIcon(_catalog.GetItem(item.Id).Icon);
        slots[index]->SetTitle(Formatter::XAmount(item.Amount));
        slots[index]->SetTooltip(_rewardBuilder.GetIconAndDescription(item, Color::White()).Text);
    }
}

void OfferListPanelPresenter::RefreshBonusTrack() {
    if (!_model.CurrentEvent())
        return;
    OfferListPanelView& view = View();
    const std::vector<OfferListPurchaseBonusEntry>& bonuses = _model.PurchaseBonuses();
    const std::vector<OfferListBonusView*>& entries = view.BonusEntries();
    const int received = _model.ReceivedPurchaseBonuses();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index]->GetNode().SetName("bonus" + std::to_string(index));
        entries[index]->SetActive(index < bonuses.size());
        if (index >= bonuses.size())
            continue;
        const OfferListPurchaseBonusEntry& bonus = bonuses[index];
        // Bonuses are claimed in order, so the count alone tells which are done: 2 received means
        // that indexes 0 and 1 are claimed.
        const bool claimed = received >= static_cast<int>(index) + 1;
        RewardItemView& reward = entries[index]->Reward();
        reward.SetIcon(_catalog.GetItem(bonus.Reward.Id).Icon);
        reward.SetTitle(Formatter::XAmount(bonus.Reward.Amount));
        reward.SetTooltip(
            FormatText(TranslateCounted("x_at_y_purchases", bonus.RequiredPurchases),
                       Colorize(_rewardBuilder.GetIconAndDescription(bonus.Reward, Color::Black()).Text, Colors::Epic),
                       Formatter::Amount(bonus.RequiredPurchases)));
        // A claimed bonus shows a checkmark in place of the purchases it needs.
        entries[index]->SetRequired(claimed ? InlineSprites::Checkmark : Formatter::Amount(bonus.RequiredPurchases));
        entries[index]->SetCollected(claimed);
    }
    const OfferListTheme& list = _model.CurrentEvent()->List;
    view.SetTextColor(list.TextHighlightColor);
    view.SetBackgroundColor(list.PanelBackgroundColor);
    RefreshBonusProgress();
}

void OfferListPanelPresenter::RefreshBonusProgress() {
    const std::vector<OfferListPurchaseBonusEntry>& bonuses = _model.PurchaseBonuses();
    const int total = _model.TotalPurchases();
    float sum = 0;
    if (!bonuses.empty()) {
        // Each bonus takes an equal share of the bar, however many purchases it needs. With
        // bonuses at 2 and 5 and a total of 3, the first adds 0.5 and the second a third of its
        // 0.5, so the bar stands at about 0.67.
        const float step = 1.0f / static_cast<float>(bonuses.size());
        int previous = 0;
        for (const OfferListPurchaseBonusEntry& bonus : bonuses) {
            const int required = bonus.RequiredPurchases;
            if (total < required) {
                // The share grows from the previous bonus's count to this one's. The divisor stays
                // above zero, because the total has reached the previous count and is below the
                // required one.
                sum += step * (1 - static_cast<float>(required - total) / static_cast<float>(required - previous));
                break;
            }
            previous = required;
            sum += step;
        }
    }
    OfferListPanelView& view = View();
    view.SetCurrentBonusProgress(sum);
    view.SetCurrentPurchases(Formatter::Amount(total));
    const std::vector<OfferListBonusView*>& entries = view.BonusEntries();
    // Runs over all entries of the view; the model answers false for an index without a bonus.
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index]->SetClaimable(_model.CanClaimPurchaseBonus(static_cast<int>(index)));
}

void OfferListPanelPresenter::ClaimBonus(int bonusIndex) {
    // ClaimPurchaseBonus throws when the bonus is not due, so a click on such an entry ends here.
    if (!_model.CanClaimPurchaseBonus(bonusIndex))
        return;
    const ItemList granted = _model.ClaimPurchaseBonus(bonusIndex);
    // The first granted item decides: if it is a currency, or nothing was granted, no reward panel
    // opens.
    if (!granted.empty() && _catalog.GetItem(granted.front().Id).Item.ItemType != ItemType::Currencies)
        _rewardsReceived.Show(granted);
    // A claim marks its own bonus and may open the next one, so the whole track is drawn again.
    RefreshBonusTrack();
}

void OfferListPanelPresenter::RefreshWatchedState() {
    OfferListPanelView& view = View();
    const bool watched = _model.HasWatchedAd();
    view.AdButton().SetActive(!watched);
    // Once the ad is watched, the purchase button takes the ad button's place. It is kept
    // disabled, as a sold-out mark with a stock of 0.
    view.AdOffer().PurchaseButton().SetActive(watched);
    view.AdOffer().PurchaseButton().SetInteractable(false);
    view.AdOffer().SetStock(Formatter::Stock(watched ? 0 : 1));
}

void OfferListPanelPresenter::PayAdOffer() {
    // Particles stay off through the transaction and the display of the items, and come back only
    // after both.
    _particles.DisableParticles();
    const ItemList granted = _transactions.Process(
        TransactionData::RewardedAd(_model.AdOfferPayouts(), AdPlacement::OfferList), true, true, false);
    _chestRewards.DisplayReceivedItems(granted);
    _particles.EnableParticles();
}

} // namespace brackwold
