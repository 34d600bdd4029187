#pragma once

namespace brackwold {

class IDisposer;
class IEquipmentGachaModel;
class IJewelGachaModel;
class Widget;

/// Puts a chest on one of the shop's tiles, for as long as the disposer lives. The tile's node must carry a
/// `ShopAdAndCurrencyPackageView`.
class IShopChestTileFactory {
public:
    virtual ~IShopChestTileFactory() = default;

    virtual void CreateEquipmentChestTile(IEquipmentGachaModel& model, Widget& tile, IDisposer& disposer) = 0;
    virtual void CreateJewelChestTile(IJewelGachaModel& model, Widget& tile, IDisposer& disposer) = 0;
};

} // namespace brackwold
