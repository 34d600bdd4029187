#include "game/modes/adventure/panels/adventure_trader_panel.h"

#include "engine/scene/node.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/panels/adventure_row_exit.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

void AdventureIgpPackageView::SetupViewPayout(const ItemCatalog& catalog, const ItemList& items) {
    if (items.size() > 1)
        throw std::invalid_argument("PackageView can only display 1 items");
    ItemTextBottom->SetText({});
    if (items.empty())
        return;
    const ItemDto& item = items.front();
    const ItemData& data = catalog.GetItem(item.Id);
    ItemImage->SetSprite(data.Icon);
    const bool currency = data.Item.ItemType == ItemType::Currencies;
    if (currency && data.Item.CurrencyType == CurrencyType::Coins) {
        ItemTextTop->SetText(Formatter::Minified(static_cast<double>(item.Amount)));
    } else if (currency && IsPotion(data.Item.CurrencyType)) {
        ItemTextTop->SetText(ToCurrencyName(data.Item.CurrencyType));
        ItemTextBottom->SetText(item.Amount < 2 ? std::string() : Formatter::XAmount(item.Amount));
    } else {
        ItemTextTop->SetText(Formatter::XAmount(item.Amount));
    }
}

void AdventureIgpPackageView::SetupView(bool bought) {
    CheckMark->SetActive(bought);
    BuyButton->SetInteractable(!bought);
    BuyButtonText->GetNode().SetActive(!bought);
    Loading->SetActive(false);
}

void AdventureIgpPackageView::SetIsLoading(bool loading) {
    Loading->SetActive(loading);
    BuyButtonText->GetNode().SetActive(!loading);
}

void AdventureTraderPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Trader; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureTraderPanelPresenter::OpenForTile(const AdventureOpenedTile& tile) {
    _openingDisposer.Clear();
    _trader.SetTraderForTile(tile.Id);
    AdventureTraderPanelView& view = View();

    _trader.AdAvailable()
        .Subscribe([this](bool available) {
            View().AdPackage->SetupView(!available);
            View().AdButton->SetVisible(available);
        })
        .AddTo(_openingDisposer);
    _trader.AdPayOut()
        .Subscribe([this](const ItemList& items) { View().AdPackage->SetupViewPayout(_catalog, items); })
        .AddTo(_openingDisposer);
    _adButtons.Create(
        *view.AdButton, AdPlacement::AdventureTrader, [this] { _trader.PurchaseItem(AdventureMonetizationType::Ad); },
        _openingDisposer);
    view.AdPackage->LabelObject->SetActive(false);

    _trader.IsGemsPurchaseAvailable()
        .Subscribe([this](bool available) { View().GemsPackage->SetupView(!available); })
        .AddTo(_openingDisposer);
    _trader.GemPurchasePayOut()
        .Subscribe([this](const ItemList& items) { View().GemsPackage->SetupViewPayout(_catalog, items); })
        .AddTo(_openingDisposer);
    _trader.CanBuyGemsPurchase()
        .Subscribe([this](bool canBuy) {
            View().GemsPackage->BuyButtonText->SetText(
                Formatter::CanBuyWithCurrency(_trader.GemsPurchasePrice().Value(), CurrencyType::Gems, canBuy, true));
        })
        .AddTo(_openingDisposer);
    view.GemsPackage->BuyButton->OnButtonClicked().Subscribe([this] { OnGemsClicked(); }).AddTo(_openingDisposer);
    view.GemsPackage->LabelObject->SetActive(true);
    view.GemsPackage->LabelText->SetText(Formatter::PercentOff(_trader.GemsPurchaseTraderDiscount()));

    IIapPackageModel* offer = _trader.IapPurchasePackage();
    view.IapPackage->GetNode().SetActive(offer != nullptr);
    if (offer) {
        _trader.IsIapAvailable()
            .Subscribe([this](bool available) { View().IapPackage->SetupView(!available); })
            .AddTo(_openingDisposer);
        _trader.IapPurchasePayOut()
            .Subscribe([this](const ItemList& items) { View().IapPackage->SetupViewPayout(_catalog, items); })
            .AddTo(_openingDisposer);
        offer->PriceString()
            .Subscribe([this](const std::string& price) { View().IapPackage->BuyButtonText->SetText(price); })
            .AddTo(_openingDisposer);
        view.IapPackage->BuyButton->OnButtonClicked()
            .Subscribe([this] {
                View().IapPackage->SetIsLoading(true);
                _trader.PurchaseItem(AdventureMonetizationType::Iap);
            })
            .AddTo(_openingDisposer);
        _iap.OnPurchaseFailed()
            .Filter([storeId = offer->Definition().StoreId()](const PurchaseFailedDto& failed) {
                return failed.Product.Definition.StoreId == storeId;
            })
            .Subscribe([this] { View().IapPackage->SetIsLoading(false); })
            .AddTo(_openingDisposer);
        view.IapPackage->LabelObject->SetActive(true);
        view.IapPackage->LabelText->SetText(Formatter::PercentOff(_trader.IapTraderDiscount()));
    }

    view.AbandonButton->OnButtonClicked().Subscribe([this] { Abandon().Forget(); }).AddTo(_openingDisposer);
    view.CannotSelectBlocker->SetActive(!tile.CanSelect);
    view.AbandonButton->SetVisible(tile.CanSelect);
    FollowRowExit(*view.AbandonButton, *view.AbandonText, _persistence, _openingDisposer);
    Open();
}

void AdventureTraderPanelPresenter::OnGemsClicked() {
    if (!_trader.CanBuyGemsPurchase().Value())
        return _shop.ShowAndReturn(ShopCategoryType::Gems);
    const ItemList& payout = _trader.GemPurchasePayOut().Value();
    const std::string name = payout.empty() ? std::string() : _catalog.GetItem(payout.front().Id).LocalizedName();
    _messages.AskForConfirmation(ScriptLocalization::adventure_traveling_trader_header(), Formatter::BuyX(name),
                                 [this](bool yes) {
                                     if (yes)
                                         _trader.PurchaseItem(AdventureMonetizationType::GemsPurchase);
                                 });
}

Task<> AdventureTraderPanelPresenter::Abandon() {
    if (_persistence.ItemPurchasedInCurrentRow().Count() == 0) {
        const ButtonClickResult answer = co_await AskToLeaveRow(
            _messages, ScriptLocalization::adventure_traveling_trader_header(),
            ScriptLocalization::adventure_traveling_trader_skip_confirmaiton(), "adventure/trader");
        if (answer != ButtonClickResult::RightButtonClick)
            co_return;
    }
    _trader.AbandonTrader();
    Close();
}

} // namespace brackwold
