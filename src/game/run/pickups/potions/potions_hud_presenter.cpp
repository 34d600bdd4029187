/*
 * Runs the potion menu of the gameplay HUD. `Initialize` hooks the taps up to the menu and gives
 * each enabled package one slot of the view. A tap on a slot goes to `TryToUsePotion`, which pays
 * one potion, reports it to the resume model, and then hands the type to the handler. `_isOpen`
 * ties these together: it picks the animation and decides whether the slots react.
 */
#include "game/run/pickups/potions/potions_hud_presenter.h"

#include "base/collections/sequences.h"
#include "base/reactive/combine.h"
#include "engine/text/label.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/pickups/potions/i_potions_handler.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/pickups/potions/potions_hud_view.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

void PotionsHudPresenter::Initialize() {
    // In a mode without potions nothing is subscribed and the menu stays unattached.
    if (!_config.IsEnabled(_level.GameMode()))
        return;

    _view->GetNode().SetParent(&_hud.OverlayHost());
    Merge(_view->MainPotion->PotionButton->OnButtonClicked(), _view->InvisibleButton->OnButtonClicked())
        .Subscribe([this] { ToggleMenu(); })
        .AddTo(_disposer);
    InitializePotions();
    // The potions of the config share the main icon as their target, including disabled ones,
    // which get no slot.
    for (const PotionData& potion : _config.Potions)
        _rewardTargets.SetTarget(ToRewardTargetType(potion.CurrencyType), _view->MainPotion->Icon->GetNode());
}

void PotionsHudPresenter::ToggleMenu() {
    // Flips before the animation starts, so the slots ignore taps from the moment the menu begins
    // to close.
    _isOpen.Set(!_isOpen.Value());
    if (_isOpen.Value()) {
        // The other views in the host go behind the darkness.
        _view->GetNode().SetAsLastSibling();
        _view->AnimateOut();
    } else {
        _view->AnimateIn();
    }
}

void PotionsHudPresenter::InitializePotions() {
    std::vector<Observable<std::int64_t>> amounts;
    for (const PotionPackage& offer : _potions->PotionPackages()) {
        if (!offer.Potion->IsEnabled)
            continue;
        // The size of `amounts` is the next free slot. With the second of three packages disabled,
        // the first takes slot 0 and the third slot 1. `at` throws if the view has too few slots.
        SetUpSlot(*_view->PotionViews.at(amounts.size()), offer);
        amounts.push_back(_currencies.GetCurrency(offer.Potion->CurrencyType));
    }
    // The main potion shows the total: 2, 0 and 5 owned give 7.
    CombineLatest(amounts)
        .Subscribe([this](const std::vector<std::int64_t>& owned) { _view->MainPotion->SetAmount(Sum(owned)); })
        .AddTo(_disposer);
}

// The subscriptions keep a reference to `slot`, so it must live as long as they do. `offer` is
// copied into the tap's callback.
void PotionsHudPresenter::SetUpSlot(PotionView& slot, PotionPackage offer) {
    const CurrencyType currency = offer.Potion->CurrencyType;
    slot.SetActive(true);
    slot.GetNode().SetName(fmt::format("{}", offer.Potion->Type));
    slot.PotionName->SetText(offer.Potion->LocalizedName());
    slot.Icon->SetSprite(_catalog.GetCurrencyConfig(currency).Icon);
    _currencies.GetCurrency(currency)
        .Subscribe([&slot](std::int64_t amount) { slot.SetAmount(amount); })
        .AddTo(_disposer);
    // A slot can still be hit while it flies back.
    slot.PotionButton->OnButtonClicked()
        .Filter([this] { return _isOpen.Value(); })
        .Subscribe([this, offer] { TryToUsePotion(offer).Forget(); })
        .AddTo(_disposer);
}

Task<> PotionsHudPresenter::TryToUsePotion(PotionPackage offer) {
    const ItemDto payment = _catalog.Currency(offer.Potion->CurrencyType, 1);
    // A potion in stock skips the offer. Without one, the shop opens if the package cannot be
    // bought either.
    if (!_transactions.CanProcessPayment(payment)) {
        if (!offer.Package->CanBuy().Value()) {
            _shop.Show(ShopCategoryType::Gems);
            co_return;
        }
        // A refused offer ends here, before anything is paid.
        if (!co_await _potions->OfferPackage(offer, _disposer.Token()))
            co_return;
    }
    _transactions.Process(TransactionData::Pay(payment, TransactionSource::PotionUse));
    _resume.Spent(payment);
    _handler->UsePotion(offer.Potion->Type);
    ToggleMenu();
}

} // namespace brackwold
