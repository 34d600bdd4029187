/*
 * Binds the configs, services and video units behind the ads, and separately the pacing of
 * interstitials. InterstitialModel injects IAdService, so the container given to
 * InstallInterstitials must be able to resolve what InstallAds binds.
 */
#include "game/services/ads/ads_installer.h"

#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/services/ads/ad_mediation_config.h"
#include "game/services/ads/ad_mediation_service.h"
#include "game/services/ads/ad_service.h"
#include "game/services/ads/interstitial_model.h"
#include "game/services/ads/local_ad_platform.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallAds(Container& container) {
    BindConfig<AdMediationConfig>(container, "services/ad_mediation");
    BindConfig<LocalAdsConfig>(container, "services/local_ads");
    // Both video units inject IAdPlatform, so this binding decides who serves their ads.
    BindPanel<LocalAdPlatform, IAdPlatform>(container, "services/ad_card");
    container.BindInterfacesAsSingleTo<AdService, IAdService, ICheatAdService>();
    container.BindInterfacesAsSingleTo<AdMediationService>();
    // AdService injects the two units by their own classes, whereas IAdRevenueReporter has a
    // binding for each of them.
    container.BindInterfacesAsSingleTo<MediationRewardedVideo, IAdRevenueReporter>();
    container.BindInterfacesAsSingleTo<MediationInterstitial, IAdRevenueReporter>();
}

void InstallInterstitials(Container& container) {
    BindConfig<AdvertisementConfig>(container, "services/advertisement");
    BindSavegame<InterstitialSavegame>(container);
    container.BindInterfacesAsSingleTo<InterstitialPersistence, IInterstitialPersistence>();
    container.BindInterfacesAsSingleTo<InterstitialModel, IInterstitialModel>();
}

} // namespace brackwold
