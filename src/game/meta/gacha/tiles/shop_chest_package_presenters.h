#pragma once

#include "base/inject/inject.h"
#include "game/meta/gacha/tiles/i_shop_chest_tile_factory.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

namespace brackwold {

class IFlagsPersistence;
class IGachaRewardModel;
class IGenericMessageService;
class IJewelsModel;
class IToasterMessageModel;
class ITutorialModel;
class ShopAdAndCurrencyPackageView;

/// An equipment chest's tile. It keeps nothing of its own: its subscriptions hold what they need, and end with the
/// shop's disposer.
class ShopEquipmentChestPackagePresenter final {
public:
    using Factory =
        IFactory<ShopEquipmentChestPackagePresenter&, ShopAdAndCurrencyPackageView&, IEquipmentGachaModel&, IDisposer&>;

    ShopEquipmentChestPackagePresenter(ShopAdAndCurrencyPackageView& view, IEquipmentGachaModel& model,
                                       IDisposer& disposer);

private:
    IFlagsPersistence& _flags = Inject();
    ITutorialModel& _tutorial = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IToasterMessageModel& _toaster = Inject();
    IGenericMessageService& _messages = Inject();
};

/// The jewel chest's tile, shown from the chapter that opens jewels.
class ShopJewelGachaPackagePresenter final {
public:
    using Factory =
        IFactory<ShopJewelGachaPackagePresenter&, ShopAdAndCurrencyPackageView&, IJewelGachaModel&, IDisposer&>;

    ShopJewelGachaPackagePresenter(ShopAdAndCurrencyPackageView& view, IJewelGachaModel& model, IDisposer& disposer);

private:
    IFlagsPersistence& _flags = Inject();
    IToasterMessageModel& _toaster = Inject();
    IGenericMessageService& _messages = Inject();
    IJewelsModel& _jewels = Inject();
};

/// The shop's way to its chest tiles.
class ShopChestTileFactory final : public IShopChestTileFactory {
public:
    void CreateEquipmentChestTile(IEquipmentGachaModel& model, Widget& tile, IDisposer& disposer) override;
    void CreateJewelChestTile(IJewelGachaModel& model, Widget& tile, IDisposer& disposer) override;

private:
    ShopEquipmentChestPackagePresenter::Factory& _equipment = Inject();
    ShopJewelGachaPackagePresenter::Factory& _jewels = Inject();
};

} // namespace brackwold
