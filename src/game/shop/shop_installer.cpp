#include "game/shop/shop_installer.h"

#include "base/inject/container.h"
#include "game/shop/packages/igp_model.h"
#include "game/shop/shop_factory.h"
#include "game/shop/shop_model.h"

namespace brackwold {

void InstallShopModels(Container& container) {
    container.BindFactory<BattlePassOfferModel::Factory, BattlePassOfferModel>();
    container.BindFactory<GenericOfferModel::Factory, GenericOfferModel>();
    container.BindFactory<IFactory<IgpModel&, TransactionSource, const IgpDefinitionData&>, IgpModel>();
    container.BindInterfacesAsSingleTo<ShopFactory, IShopFactory>();
    // Offers follow the game from the start: a timed one opens its window when it unlocks, shown or not.
    container.BindInterfacesAsSingleTo<ShopModel, IShopModel, IIgpShopModel>().NonLazy();
}

} // namespace brackwold
