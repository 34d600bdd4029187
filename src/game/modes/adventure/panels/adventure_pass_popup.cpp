#include "game/modes/adventure/panels/adventure_pass_popup.h"

#include "base/reactive/combine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/modes/events/i_event_state.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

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
    _popup.OnOpen().Subscribe([this] { Open(); }).AddTo(Lifetime());
}

void AdventurePassPopupPresenter::InitializeView() {
    AdventurePassPopupPanelView& view = View();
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

void AdventurePassPopupPresenter::OnBeforeOpen() {
    const auto& event = dynamic_cast<const IEventState&>(_model);
    event.SecondsLeft()
        .Subscribe([this](double seconds) {
            View().TimeLeft->SetText(Formatter::EndsIn(seconds, Colors::CountdownCounterGreen));
        })
        .AddTo(OpenDisposer());
    UpdateLoot();
}

void AdventurePassPopupPresenter::UpdateLoot() {
    AdventurePassPopupPanelView& view = View();
    view.BonusLootItems->DestroyChildren();
    bool any = false;
    for (const auto& [id, amount] : _persistence.CollectedLoot()) {
        if (amount <= 0)
            continue;
        const ItemData& item = _catalog.GetItem(id);
        view.BonusLootItems->Instantiate("modes/adventure/reward_tile")
            .Require<AdventureRewardEntryView>()
            .Setup(item.Icon, Formatter::FormattedNumber(static_cast<double>(amount)), item.LocalizedName());
        any = true;
    }
    view.LootGroup->SetActive(any);
}

} // namespace brackwold
