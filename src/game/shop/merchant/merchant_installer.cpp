#include "game/shop/merchant/merchant_installer.h"

#include "base/inject/container.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/merchant/merchant_model.h"
#include "game/shop/merchant/merchant_offer_model.h"
#include "game/shop/merchant/merchant_persistence.h"

namespace brackwold {

void InstallMerchant(Container& container) {
    BindSavegame<MerchantFeatureSavegame>(container);
    container.BindInterfacesAsSingleTo<MerchantPersistence, IMerchantPersistence>();
    container.BindInterfacesAsSingleTo<MerchantOfferFactory, IFeatureOfferFactory>();
}

void InstallMerchantUI(Container& container) {
    container.BindInterfacesAsSingleTo<MerchantModel, IMerchantModel>();
}

} // namespace brackwold
