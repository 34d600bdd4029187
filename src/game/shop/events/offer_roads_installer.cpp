/*
 * Registers the shop's reward roads and offer list with the container, in four calls split by
 * scope. Each event gets its config, an empty default schedule that can be overridden, its
 * persistence and a model. The panels are bound apart from the models, because they belong to a
 * scope of their own. Models are bound under shared interfaces as well as their own, so code that
 * works on event states or delivery gates need not know the single events.
 */
#include "game/shop/events/offer_roads_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/shop/events/offer_list/offer_list_model.h"
#include "game/shop/events/offer_list/offer_list_panel_presenter.h"
#include "game/shop/events/offer_road/offer_road_model.h"
#include "game/shop/events/offer_road/offer_road_panel_presenter.h"
#include "game/shop/events/road_reward_processor.h"
#include "game/shop/events/treasure_road/endless_treasure_road_model.h"
#include "game/shop/events/treasure_road/endless_treasure_road_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallOfferRoads(Container& container) {
    BindConfig<OfferRoadConfig>(container, "shop/events/offer_road");
    // No event runs until the operators' entry has named a bundle.
    container.BindInterfacesAsSingleTo<OverrideableConfigBase<OfferRoadScheduleConfig>,
                                       IOverrideableConfigBase<OfferRoadScheduleConfig>>(OfferRoadScheduleConfig{});
    // Holds references into the injected purchase records, so it must not outlive them.
    container.BindInterfacesAsSingleTo<OfferRoadPersistence>();
    container.BindInterfacesAsSingleTo<OfferRoadModel, IOfferRoadModel, IFreeTierClaimable, IEventState,
                                       IPurchaseDeliveryGate>();
    BindConfig<EndlessTreasureRoadConfig>(container, "shop/events/endless_treasure_road");
    container.BindInterfacesAsSingleTo<OverrideableConfigBase<EndlessTreasureRoadScheduleConfig>,
                                       IOverrideableConfigBase<EndlessTreasureRoadScheduleConfig>>(
        EndlessTreasureRoadScheduleConfig{});
    container.BindInterfacesAsSingleTo<EndlessTreasureRoadPersistence>();
    container.BindInterfacesAsSingleTo<EndlessTreasureRoadModel, IEndlessTreasureRoadModel, IFreeTierClaimable,
                                       IEventState, IPurchaseDeliveryGate>();
    // One processor serves both roads and injects both models, so neither road can be installed
    // here without the other unless the processor changes too.
    container.BindInterfacesAsSingleTo<RoadRewardProcessor, IProcessor>();
}

void InstallOfferList(Container& container) {
    BindConfig<OfferListConfig>(container, "shop/events/offer_list");
    container.BindInterfacesAsSingleTo<OverrideableConfigBase<OfferListScheduleConfig>,
                                       IOverrideableConfigBase<OfferListScheduleConfig>>(OfferListScheduleConfig{});
    container.BindInterfacesAsSingleTo<OfferListPersistence>();
    // Unlike the roads' models, this one is not bound as IFreeTierClaimable.
    container.BindInterfacesAsSingleTo<OfferListModel, IOfferListModel, IEventState, IPurchaseDeliveryGate>();
}

void InstallOfferListPanel(Container& container) {
    BindPanel<OfferListPanelPresenter, IOfferListPanelTrigger>(container, "shop/events/offer_list_panel");
}

void InstallOfferRoadPanels(Container& container) {
    // Of the three panels bound in this code, only this one is also bound as IInterstitialPopup.
    BindPanel<OfferRoadPanelPresenter, IInterstitialPopup, IOfferRoadPanelTrigger>(container,
                                                                                   "shop/events/offer_road_panel");
    BindPanel<EndlessTreasureRoadPanelPresenter, IEndlessTreasureRoadPanelTrigger>(
        container, "shop/events/endless_treasure_road_panel");
}

} // namespace brackwold
