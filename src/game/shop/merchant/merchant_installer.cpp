/*
 * Binds the merchant in two steps: first the stored state and the factory of its offers, then the
 * panel, the presenters' factories and the models behind them. The second step leans on the first,
 * since MerchantModel and the loyalty presenters inject IMerchantPersistence, which
 * InstallMerchant binds.
 */
#include "game/shop/merchant/merchant_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/merchant/merchant_ad_model.h"
#include "game/shop/merchant/merchant_loyalty_presenter.h"
#include "game/shop/merchant/merchant_model.h"
#include "game/shop/merchant/merchant_offer_model.h"
#include "game/shop/merchant/merchant_panel_presenter.h"
#include "game/shop/merchant/merchant_persistence.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallMerchant(Container& container) {
    BindSavegame<MerchantFeatureSavegame>(container);
    container.BindInterfacesAsSingleTo<MerchantPersistence, IMerchantPersistence>();
    container.BindInterfacesAsSingleTo<MerchantOfferFactory, IFeatureOfferFactory>();
}

void InstallMerchantUI(Container& container) {
    BindConfig<MerchantConfig>(container, "shop/merchant");
    BindViewPool<MerchantLoyaltyRewardView>(container, "shop/merchant/loyalty_reward");
    container.BindFactory<IMerchantLoyaltyRewardPresenterFactory, MerchantLoyaltyRewardPresenter>();
    container.BindFactory<IMerchantLoyaltyPresenterFactory, MerchantLoyaltyPresenter>();
    container.BindFactory<IMerchantIapPackagePresenterFactory, MerchantIapPackagePresenter>();
    BindPanel<MerchantPanelPresenter>(container, "shop/merchant/panel");
    container.BindInterfacesAsSingleTo<MerchantModel, IMerchantModel>();
    // One MerchantAdModel is bound under both interfaces, so whoever asks for IFreeTierClaimable
    // sees the same state of the free rewards as the panel does.
    container.BindInterfacesAsSingleTo<MerchantAdModel, IMerchantAdModel, IFreeTierClaimable>();
}

} // namespace brackwold
