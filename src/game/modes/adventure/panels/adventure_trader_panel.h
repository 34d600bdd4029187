#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/trader/i_adventure_trader_model.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IGenericMessageService;
class IIapService;
class IShopPanelTrigger;
class ItemCatalog;

/// One package of the trader: its item and amount, its discount, its price and whether it was taken.
class AdventureIgpPackageView final : public Component {
public:
    /// Throws "PackageView can only display 1 items" for more.
    void SetupViewPayout(const ItemCatalog& catalog, const ItemList& items);
    void SetupView(bool bought);
    void SetIsLoading(bool loading);

    Image* ItemImage = nullptr;
    Label* ItemTextTop = nullptr;
    Label* ItemTextBottom = nullptr;
    Node* LabelObject = nullptr;
    Label* LabelText = nullptr;
    ReactiveButton* BuyButton = nullptr;
    Label* BuyButtonText = nullptr;
    Node* CheckMark = nullptr;
    Node* Loading = nullptr;

    COMPONENT(AdventureIgpPackageView, ItemImage, ItemTextTop, ItemTextBottom, LabelObject, LabelText, BuyButton,
              BuyButtonText, CheckMark, Loading);
};

class AdventureTraderPanelView final : public PanelView {
public:
    AdventureIgpPackageView* AdPackage = nullptr;
    AdReactiveButton* AdButton = nullptr;
    AdventureIgpPackageView* GemsPackage = nullptr;
    AdventureIgpPackageView* IapPackage = nullptr;
    Node* CannotSelectBlocker = nullptr;
    ReactiveButton* AbandonButton = nullptr;
    Label* AbandonText = nullptr;

    COMPONENT(AdventureTraderPanelView, AdPackage, AdButton, GemsPackage, IapPackage, CannotSelectBlocker,
              AbandonButton, AbandonText);
};

/// The travelling trader: a package for an ad, one for gems and one for money, then on.
class AdventureTraderPanelPresenter final : public PanelPresenter<AdventureTraderPanelView> {
public:
    void Initialize() override;

private:
    void OpenForTile(const AdventureOpenedTile& tile);
    void OnGemsClicked();
    Task<> Abandon();

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureTraderModel& _trader = Inject();
    IAdventurePersistence& _persistence = Inject();
    IGenericMessageService& _messages = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IIapService& _iap = Inject();
    IShopPanelTrigger& _shop = Inject();
    const ItemCatalog& _catalog = Inject();
    TransientDisposer _openingDisposer{Lifetime()};
};

} // namespace brackwold
