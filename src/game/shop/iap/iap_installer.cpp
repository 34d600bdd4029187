/*
 * Binds the purchase records and the services that read and write them, one shared object each.
 * The savegame is bound beside its users, so the purchase and rotation records work on the same
 * data.
 */
#include "game/shop/iap/iap_installer.h"

#include "game/persistence/bind_savegame.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_persistence.h"
#include "game/shop/iap/iap_persistence.h"
#include "game/shop/iap/no_ads_items_processor.h"
#include "game/shop/iap/time_limited_offer_persistence.h"
#include "game/shop/iap/user_iap_group_info_provider.h"

namespace brackwold {

void InstallPurchaseRecords(Container& container) {
    container.BindInterfacesAsSingleTo<IapCatalogue, IIapCatalogue>();
    BindSavegame<IapSavegame>(container);
    container.BindInterfacesAsSingleTo<IapPersistence, IIapPersistence>();
    container.BindInterfacesAsSingleTo<NoAdsItemsProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<TimeLimitedOfferPersistence, ITimeLimitedOfferPersistence>();
    container.BindInterfacesAsSingleTo<RotatingHeroShardsOfferPersistence, IRotatingHeroShardsOfferPersistence>();
    // One object answers for both interfaces, so whoever asks for either sees the same spend
    // group.
    container.BindInterfacesAsSingleTo<UserIapGroupInfoProvider, IUserIapGroupInfoProvider,
                                       ICheatUserIapGroupInfoProvider>();
}

} // namespace brackwold
