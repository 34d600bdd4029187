/*
 * Sells the adventure pass: a popup with the Gold offer, the Diamond offer and a discounted
 * Diamond upgrade for Gold holders, along with the loot and benefits that a pass brings.
 * Initialize listens for open requests, and each one runs Show, which renews the subscriptions of
 * that showing, fills in the texts and opens the panel last. Prices, purchase buttons and the pass
 * state are bound once in InitializeView for the presenter's lifetime. Purchases go to the package
 * models, and the view changes when the stored pass state does.
 */
#include "game/modes/adventure/panels/adventure_pass_popup.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "base/time/time_span.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/localisation/script_terms.h"
#include "game/modes/adventure/adventure_config.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/modes/events/i_event_state.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/offers/offer_popup_open_behaviour.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// Without a pass both buy buttons show. With Gold only the Diamond button is left, next to the
// discount text, and with Diamond neither remains. The title changes with the pass because
// UpdateLoot then lists what the pass added and not the whole loot.
void AdventurePassPopupPanelView::SetPassState(AdventurePassType pass) {
    ActiveGoldGroup->SetActive(pass == AdventurePassType::Gold);
    ActiveDiamondGroup->SetActive(pass == AdventurePassType::Diamond);
    BuyDiamondButton->SetVisible(pass != AdventurePassType::Diamond);
    BuyGoldButton->SetVisible(pass == AdventurePassType::None);
    DiscountTextString->GetNode().SetActive(pass == AdventurePassType::Gold);
    BonusLootTitle->SetText(pass == AdventurePassType::None ? ScriptLocalization::adventure_pass_current_loot()
                                                            : ScriptLocalization::adventure_pass_extra_loot());
}

void AdventurePassPopupPresenter::Initialize() {
    _popup.OnOpen().Subscribe([this](OfferPopupOpenBehaviour behaviour) { Show(behaviour); }).AddTo(Lifetime());
}

void AdventurePassPopupPresenter::InitializeView() {
    AdventurePassPopupPanelView& view = View();
    // Each offer may be null, and its price and button are then left unbound. The handlers below
    // keep these raw pointers for the presenter's lifetime, so the packages must live at least as
    // long.
    IIapPackageModel* gold = _popup.GoldOffer();
    IIapPackageModel* diamond = _popup.DiamondOffer();
    IIapPackageModel* upgrade = _popup.DiamondDiscountedOffer();
    if (gold) {
        view.ValueText->SetText(Formatter::OfferValue(gold->Definition().OfferValue()));
        gold->PriceString()
            .Subscribe([this](const std::string& price) { View().GoldPrice->SetText(price); })
            .AddTo(Lifetime());
        view.BuyGoldButton->OnButtonClicked().Subscribe([gold] { gold->InitiatePurchase(); }).AddTo(Lifetime());
    }
    // Needs both packages, since the price shown and the package bought depend on the pass held at
    // the time. With a full price of 20 and an upgrade price of 12, a Gold holder sees 12 and buys
    // the upgrade, anyone else sees 20. The click reads the pass state afresh by the same test, so
    // the two agree.
    if (diamond && upgrade) {
        CombineLatest([](const std::string& full, const std::string& discounted,
                         AdventurePassType pass) { return pass == AdventurePassType::Gold ? discounted : full; },
                      diamond->PriceString(), upgrade->PriceString(), _persistence.AdventurePassState())
            .Subscribe([this](const std::string& price) { View().DiamondPrice->SetText(price); })
            .AddTo(Lifetime());
        view.BuyDiamondButton->OnButtonClicked()
            .Subscribe([this, diamond, upgrade] {
                (_persistence.AdventurePassState().Value() == AdventurePassType::Gold ? upgrade : diamond)
                    ->InitiatePurchase();
            })
            .AddTo(Lifetime());
    }
    _persistence.AdventurePassState()
        .Subscribe([this](AdventurePassType pass) { View().SetPassState(pass); })
        .AddTo(Lifetime());
    _persistence.Progress().ObserveCountChanged(true).Subscribe([this](int) { UpdateLoot(); }).AddTo(Lifetime());
}

// The disposer is cleared first, so that showing the popup again does not stack a second timer and
// a second close handler on the first.
void AdventurePassPopupPresenter::Show(OfferPopupOpenBehaviour behaviour) {
    _showDisposer.Clear();
    AdventurePassPopupPanelView& view = View();
    const auto& event = _model.EventState();
    event.SecondsLeft()
        .Subscribe([this](double seconds) {
            View().TimeLeft->SetText(Formatter::EndsIn(seconds, Colors::HighLightBattlePass2));
        })
        .AddTo(_showDisposer);
    ApplyOpenBehaviour(view, behaviour, _showDisposer);
    // It sells the pass of the adventure that it shows, with that one's late days and skip: once it ends, it goes.
    _model.State()
        .Changes()
        .Filter([](AdventureStateType state) { return state == AdventureStateType::Ended; })
        .Subscribe([this](AdventureStateType) { Close(); })
        .AddTo(_showDisposer);
    // Without a current adventure there is nothing to sell, and the popup stays closed. Otherwise
    // the texts are filled before Open, so it does not appear with those of an earlier showing.
    const AdventureSettings* adventure = _model.CurrentAdventure();
    if (!adventure)
        return;
    UpdateLoot();
    UpdateTickets();
    UpdateBenefits();
    view.BackgroundImage->SetSprite(adventure->Entry->BattlePassBackground);
    Open();
}

// Adds up the Gold package's payouts by kind: entries of 30 tickets, 20 tickets and 5 potions give
// 50 and 5. Other currencies and other items are passed over, and without the offer both sums stay
// 0.
void AdventurePassPopupPresenter::UpdateTickets() {
    AdventurePassPopupPanelView& view = View();
    std::int64_t tickets = 0;
    std::int64_t potions = 0;
    if (IIapPackageModel* gold = _popup.GoldOffer())
        for (const ItemDto& payout : gold->Payouts().Value()) {
            const Item& item = _catalog.GetItem(payout.Id).Item;
            if (item.ItemType != ItemType::Currencies)
                continue;
            if (item.CurrencyType == CurrencyType::AdventureTicket)
                tickets += payout.Amount;
            else if (IsPotion(item.CurrencyType))
                potions += payout.Amount;
        }
    std::string ticketsText = FormatText(ScriptLocalization::adventure_pass_extra_tickets(), tickets);
    const AdventureSettings* adventure = _model.CurrentAdventure();
    // Whole days between the adventure's start and the player's first visit, as the pass's late-join tickets count.
    const int daysLate =
        adventure
            ? static_cast<int>(std::floor(static_cast<float>(
                  TimeSpan::FromTicks(_persistence.StartedDate().UtcTicks() - adventure->StartTimeTicks).TotalDays())))
            : 0;
    // A start at 10:00 on Monday and a first visit at 9:00 on Wednesday are 47 hours apart, about
    // 1.96 days, which floors to 1 and adds the note. Less than a full day, or a visit before the
    // start, adds none. Players who already hold a pass do not see it either.
    if (daysLate >= 1 && _persistence.AdventurePassState().Value() == AdventurePassType::None)
        ticketsText +=
            " " +
            AddSize(
                "(" + FormatText(TranslateCounted(ScriptTerms::adventure_pass_extra_tickets_late, daysLate), daysLate) +
                    ")",
                -4);
    view.ExtraTicketsDescription->SetText(ticketsText);
    view.ExtraPotionsDescription->SetText(FormatText(ScriptLocalization::adventure_pass_extra_potions(), potions));
}

void AdventurePassPopupPresenter::UpdateBenefits() {
    AdventurePassPopupPanelView& view = View();
    if (const AdventureSettings* adventure = _model.CurrentAdventure())
        view.SpeedUpGateDescription->SetText(
            FormatText(ScriptLocalization::adventure_pass_faster_gate_barrier(),
                       adventure->AdventureConfig().GateSettings().GateAdventurePassMultiplier));
    view.AllBenefitsText->SetText(
        FormatText(ScriptLocalization::adventure_all_gold_benefits(),
                   Colorize(ScriptLocalization::adventure_pass_gold(), Colors::BattlePassNameYellow)));
    // The stage to skip to travels as the amount of a special payout in the Diamond package: an
    // amount of 15 reads as stage 15, not as 15 items. Without the offer or that payout it stays
    // 0, and the line is hidden.
    std::int64_t stage = 0;
    if (IIapPackageModel* diamond = _popup.DiamondOffer()) {
        const int skip = _catalog.GetCustomItemTypeId(CustomItemType::AdventurePremiumPassSkipToStage);
        const ItemList& payouts = diamond->Payouts().Value();
        const auto found = std::ranges::find(payouts, skip, &ItemDto::Id);
        stage = found == payouts.end() ? 0 : found->Amount;
    }
    view.SkipToStageText->GetNode().SetActive(stage > 0);
    view.SkipToStageText->SetText(FormatText(ScriptLocalization::adventure_skip_to(),
                                             Colorize(Formatter::Amount(stage), Colors::BattlePassNameYellow)));
}

// Rebuilds the list from nothing at each call, so entries of an earlier call are destroyed first
// and do not pile up.
void AdventurePassPopupPresenter::UpdateLoot() {
    AdventurePassPopupPanelView& view = View();
    view.BonusLootItems->DestroyChildren();
    // Scrolls of every kind share one entry; the rest go by their icon, in the order they were collected.
    struct Group {
        // Points at the catalogue's own entry and not at a copy, so that entry has to stay in
        // place until the tiles are made below.
        const ItemData* Item = nullptr;
        std::int64_t Amount = 0;
    };
    std::vector<Group> groups;
    const ItemData& randomScroll = _catalog.GetItem(_catalog.RandomScrollID());
    for (const auto& [id, amount] : _persistence.CollectedLoot()) {
        if (amount <= 0)
            continue;
        const ItemData& collected = _catalog.GetItem(id);
        // The item type is tested first, so the currency type is looked at only for currencies.
        const bool scroll = collected.Item.ItemType == ItemType::Currencies && IsScroll(collected.Item.CurrencyType);
        const ItemData& shown = scroll ? randomScroll : collected;
        // Items with the same icon merge into one entry under the name of the first one met.
        // Scrolls have been swapped for the random scroll by now, so 3 of one kind and 5 of
        // another become a single entry of 8.
        const auto group =
            std::ranges::find_if(groups, [&shown](const Group& each) { return each.Item->Icon == shown.Icon; });
        if (group == groups.end())
            groups.push_back({&shown, amount});
        else
            group->Amount += amount;
    }
    // With a pass the loot was doubled already: the extra half is what the pass added.
    const bool hasPass = _persistence.AdventurePassState().Value() != AdventurePassType::None;
    // The halving is done on the merged sum with integer division: a group of 8 shows as 4 with a
    // pass and as 8 without one, and an odd 9 shows as 4.
    for (const Group& group : groups)
        view.BonusLootItems->Instantiate("modes/adventure/reward_tile")
            .Require<AdventureRewardEntryView>()
            .Setup(group.Item->Icon, Formatter::Amount(static_cast<double>(hasPass ? group.Amount / 2 : group.Amount)),
                   group.Item->LocalizedName());
    view.LootGroup->SetActive(!groups.empty());
}

} // namespace brackwold
