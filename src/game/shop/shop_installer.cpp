/*
 * Registers the shop's models, factories, savegames and one config in the container it is given,
 * and makes none of them by hand. Models that need arguments at creation, or exist once per offer,
 * are bound through factories; classes that serve the whole scope are bound once, under their
 * interfaces. The two sides meet in ShopModel, which asks the bound IShopFactory for its packages
 * and offers as it is constructed. The guild shop adds its own bindings to the same container.
 */
#include "game/shop/shop_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/daily_rewards/ad_free_daily_rewards_model.h"
#include "game/shop/guild/guild_shop_installer.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_determination_model.h"
#include "game/shop/jewels/jewel_offer_models.h"
#include "game/shop/offers/offer_popup_panel_model.h"
#include "game/shop/offers/unasked/unasked_panels_config.h"
#include "game/shop/offers/unasked/unasked_panels_model.h"
#include "game/shop/offers/unasked/unasked_panels_savegame.h"
#include "game/shop/packages/arena_offer_model.h"
#include "game/shop/packages/boss_brawl_offer_model.h"
#include "game/shop/packages/guild_event_offer_package_model.h"
#include "game/shop/packages/hero_igp_package_model.h"
#include "game/shop/packages/igp_model.h"
#include "game/shop/packages/jewel_igp_package_model.h"
#include "game/shop/packages/scroll_igp_package_model.h"
#include "game/shop/packages/time_limited_event_iap_package_model.h"
#include "game/shop/packages/weapon_smith_offer_model.h"
#include "game/shop/shop_factory.h"
#include "game/shop/shop_model.h"

namespace brackwold {

void InstallShopModels(Container& container) {
    // The first type is what a consumer injects, the second is the model that the factory makes,
    // so these lines create no offer themselves.
    container.BindFactory<ShopFullSetBundleIapPackageModel::Factory, ShopFullSetBundleIapPackageModel>();
    container.BindFactory<RotatingArmorIapPackageModel::Factory, RotatingArmorIapPackageModel>();
    container.BindFactory<SmartEquipmentIapPackageModel::Factory, SmartEquipmentIapPackageModel>();
    // The league event's, the arena's and the boss event's offers follow their modes.
    container.BindInterfacesAsSingleTo<TimeLimitedEventOfferFactory, IFeatureOfferFactory>();
    container.BindFactory<WeaponSmithOfferModel::Factory, WeaponSmithOfferModel>();
    // IFeatureOfferFactory has three implementations in this function, so the interface alone does
    // not identify one class.
    container.BindInterfacesAsSingleTo<ArenaOfferFactory, IFeatureOfferFactory>();
    container.BindFactory<JewelOfferModel::Factory, JewelOfferModel>();
    container.BindFactory<OfferListOfferModel::Factory, OfferListOfferModel>();
    container.BindFactory<RotatingHeroIapPackageModel::Factory, RotatingHeroIapPackageModel>();
    container.BindFactory<GuildEventOfferPackageModel::Factory, GuildEventOfferPackageModel>();
    container.BindFactory<RotatingHeroShardsOfferModel::Factory, RotatingHeroShardsOfferModel>();
    container.BindFactory<GenericOfferModel::Factory, GenericOfferModel>();
    container.BindInterfacesAsSingleTo<BossBrawlOfferFactory, IFeatureOfferFactory>();
    container.BindFactory<BattlePassOfferModel::Factory, BattlePassOfferModel>();
    // One object answers to both interfaces, so a chapter skip reaches the same instance that
    // serves the popup panel.
    container.BindInterfacesAsSingleTo<OfferPopupPanelModel, IOfferPopupPanelModel, IChapterSkipListener>();
    BindSavegame<OfferPopupSavegame>(container);
    BindSavegame<UnaskedPanelsSavegame>(container);
    BindConfig<UnaskedPanelsConfig>(container, "shop/unasked_panels");
    container.BindInterfacesAsSingleTo<UnaskedPanelsModel, IUnaskedPanels>();
    container.BindInterfacesAsSingleTo<RotatingHeroShardsOfferDeterminationModel,
                                       IRotatingHeroShardsOfferDeterminationModel>();
    // These factories are known by signature alone: the result comes first, then the arguments
    // given at creation. The signature is the type that consumers inject, so adding or dropping an
    // argument such as ShopType here must be matched wherever that factory is requested.
    container.BindFactory<IFactory<IgpModel&, TransactionSource, const IgpDefinitionData&>, IgpModel>();
    container
        .BindFactory<IFactory<ScrollIgpPackageModel&, const IgpDefinitionData&, ShopType>, ScrollIgpPackageModel>();
    container.BindFactory<IFactory<HeroIgpPackageModel&, const IgpDefinitionData&, ShopType>, HeroIgpPackageModel>();
    container.BindFactory<IFactory<JewelIgpPackageModel&, const IgpDefinitionData&>, JewelIgpPackageModel>();
    // ShopModel's constructor calls this factory for its packages and IAP models, so the binding
    // must exist before the shop is made.
    container.BindInterfacesAsSingleTo<ShopFactory, IShopFactory>();
    // Offers follow the game from the start: a timed one opens its window when it unlocks, shown or not.
    container.BindInterfacesAsSingleTo<ShopModel, IShopModel, IIgpShopModel>().NonLazy();
    container.BindInterfacesAsSingleTo<ADFreeDailyRewardsModel, IADFreeDailyRewardsModel>();
    InstallGuildShopModels(container);
    container.BindInterfacesAsSingleTo<JewelOfferRotationModel, IJewelOfferRotationModel>();
}

} // namespace brackwold
