/*
 * Registers the shop's parts with the container in four separate steps: the trigger, the panel
 * with its tiles and offers, the in-run resources display, and the main screen's button, link
 * opener and bubbles. The steps depend on each other: the button presenter from the main screen
 * step needs the trigger from the first and the button model from the panel step. View pools and
 * panels are bound with a path, while views that already stand on the main screen are looked up
 * there by node name.
 */
#include "game/shop/panel/shop_panel_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/shop/daily_rewards/ad_free_daily_rewards_presenter.h"
#include "game/shop/daily_rewards/shop_ad_rewards_bubble.h"
#include "game/shop/daily_rewards/shop_ad_rewards_bubble_presenter.h"
#include "game/shop/energy/shop_energy_panel_presenter.h"
#include "game/shop/offers/bubbles/bubble_helper.h"
#include "game/shop/offers/bubbles/bubble_presenter.h"
#include "game/shop/offers/bubbles/event_bubble_presenter.h"
#include "game/shop/offers/bubbles/guild_event_offer_bubble_presenter.h"
#include "game/shop/offers/bubbles/i_guild_event_offer_bubble_presenter_factory.h"
#include "game/shop/offers/bubbles/more_bubbles_panel.h"
#include "game/shop/offers/details/offer_details_popup_panel_presenter.h"
#include "game/shop/offers/popup/forge_token_offer_popup_queue_model.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "game/shop/panel/scroll_reset_timer_presenter.h"
#include "game/shop/panel/shop_builder.h"
#include "game/shop/panel/shop_button_model.h"
#include "game/shop/panel/shop_button_presenter.h"
#include "game/shop/panel/shop_link_opener.h"
#include "game/shop/panel/shop_panel_presenter.h"
#include "game/shop/panel/shop_panel_trigger.h"
#include "game/shop/panel/tiles/equipment_iap_package_presenter.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/shop/panel/tiles/guild_shop_package_presenters.h"
#include "game/shop/panel/tiles/igp_presenter.h"
#include "game/shop/panel/tiles/progression_shop_package_presenter.h"
#include "game/shop/panel/tiles/rotating_hero_iap_package_presenter.h"
#include "game/shop/panel/tiles/shop_equipment_iap_package_view.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_presenter.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_presenter.h"
#include "game/shop/panel/tiles/weapon_card_offer_views.h"
#include "game/ui/panels/panel_bindings.h"
#include "game/ui/resources/hud_resources_presenter.h"
#include "game/ui/widgets/offer_bubble_view.h"

namespace brackwold {

// Kept apart from the panel's bindings, so a container can offer the trigger without the tiles and
// presenters. ShopButtonPresenter uses it to open the shop at the equipment chests.
void InstallShopTrigger(Container& container) {
    container.BindInterfacesAsSingleTo<ShopPanelTrigger, IShopPanelTrigger>();
}

// Binds what the open shop needs, and also the button model that the main screen's presenter
// reads. A container that runs InstallShopMainScreen therefore needs these bindings as well.
void InstallShopPanel(Container& container) {
    // The view type is the key by which a pool is asked for, and the path says what the pool is
    // filled from. Changing the type here means changing the field that injects it.
    BindViewPool<ShopIgpPackageView>(container, "shop/tiles/igp_package");
    // The factory type comes first and the presenter it makes second. Presenters are bound through
    // factories because each one needs arguments known only when its tile is set up, such as the
    // view.
    container.BindFactory<IIgpPresenterFactory, IgpPresenter>();
    container.BindFactory<IShopCoinIgpPackagePresenterFactory, ShopCoinIgpPackagePresenter>();
    container.BindFactory<IShopOrbIgpPackagePresenterFactory, ShopOrbIgpPackagePresenter>();
    container.BindFactory<IShopScrollsIgpPackagePresenterFactory, ShopScrollsIgpPackagePresenter>();
    container.BindFactory<IShopDustIgpPackagePresenterFactory, ShopDustIgpPackagePresenter>();
    BindViewPool<WeaponSmithTokenOfferBundleIapPackageView>(container, "shop/tiles/weapon_card_offer");
    container.BindFactory<WeaponSmithTokenOfferBundleIapPackagePresenter::Factory,
                          WeaponSmithTokenOfferBundleIapPackagePresenter>();
    container.BindFactory<IShopJewelIgpPackagePresenterFactory, ShopJewelIgpPackagePresenter>();
    container.BindFactory<IShopHeroIgpPackagePresenterFactory, ShopHeroIgpPackagePresenter>();
    container.BindFactory<IShopGemIapPackagePresenterFactory, ShopGemIapPackagePresenter>();
    BindViewPool<ShopEquipmentIapPackageView>(container, "shop/tiles/equipment_package");
    container.BindFactory<EquipmentIapPackagePresenter::Factory, EquipmentIapPackagePresenter>();
    BindViewPool<ShopFullSetBundleIapPackageView>(container, "shop/tiles/full_set_package");
    container.BindFactory<ShopFullSetBundleIapPackagePresenter::Factory, ShopFullSetBundleIapPackagePresenter>();
    BindViewPool<ShopJewelSetBundleIapPackageView>(container, "shop/tiles/jewel_set_package");
    container.BindFactory<ShopJewelSetBundleIapPackagePresenter::Factory, ShopJewelSetBundleIapPackagePresenter>();
    container.BindFactory<SimpleIapPackagePresenterFactory, ShopSimpleIapPackagePresenter>();
    BindViewPool<ShopGenericIapPackageView>(container, "shop/tiles/generic_package");
    // ShopBuilder does not inject this pool itself: payout lines are parts inside a tile, not
    // tiles of a section.
    BindViewPool<ShopIapPackagePayoutItemView>(container, "shop/tiles/payout_line");
    container.BindInterfacesAsSingleTo<GenericRewardBuilder>();
    container.BindFactory<IShopGenericIapPackagePresenterFactory, ShopGenericIapPackagePresenter>();
    BindViewPool<ProgressionShopPackageView>(container, "shop/tiles/progression_page");
    // ShopBuilder spells out this factory's arguments in its own field: model, page view, carousel
    // and disposer. A change to that list has to be made on both sides.
    container.BindFactory<IProgressionShopPackagePresenterFactory, ProgressionShopPackagePresenter>();
    container.BindFactory<IShopPotionsIgpPackagePresenterFactory, ShopPotionsIgpPackagePresenter>();
    // This factory is a class of its own, so it is bound as a single object behind its interface
    // and not with BindFactory. The package presenter factory below is bound the same way.
    container
        .BindInterfacesAsSingleTo<RotatingHeroIapPackagePresenterFactory, IRotatingHeroIapPackagePresenterFactory>();
    container.BindFactory<IGuildEventOfferBubblePresenterFactory, GuildEventOfferBubblePresenter>();
    container.BindFactory<IShopRotatingHeroShardsOfferFactory, ShopRotatingHeroShardsOfferPresenter>();
    container.BindInterfacesAsSingleTo<ShopIapPackagePresenterFactory, IShopIapPackagePresenterFactory>();
    BindPanel<PopupOfferPanelPresenter>(container, "shop/offers/popup");
    container.BindInterfacesAsSingleTo<ForgeTokenOfferPopupQueueModel>();
    BindConfig<OfferDetailsThemesConfig>(container, "shop/offer_details_themes");
    // The second type is the interface under which the popup can be asked for, so callers need not
    // know the presenter class.
    BindPanel<OfferDetailsPopupPanelPresenter, IOfferDetailsPopupPanelPresenter>(container,
                                                                                 "shop/offers/details_popup");
    BindPanel<ShopEnergyPanelPresenter>(container, "shop/energy_panel");
    // A single instance matters here, because the model holds the dismissed state of the badge:
    // the presenter that dismisses it and the button that shows it must work on the same object.
    container.BindInterfacesAsSingleTo<ShopButtonModel, IShopButtonModel>();
    container.BindFactory<IADFreeDailyRewardsPresenterFactory, ADFreeDailyRewardsPresenter>();
    container.BindFactory<IScrollResetTimerPresenterFactory, ScrollResetTimerPresenter>();
    // Needs six of the pools bound above, those for the generic, equipment, full set, jewel set,
    // weapon card and progression tiles. Dropping one of those bindings breaks the builder even if
    // that section is not shown.
    container.BindInterfacesAsSingleTo<ShopBuilder, IShopBuilder>();
    BindPanel<ShopPanelPresenter>(container, "shop/shop_panel");
    container.BindInterfacesAsSingleTo<BubbleHelper, IBubbleHelper>();
}

// Binds only the factory for the resources display, so a container set up with this step alone has
// no shop panel or button.
void InstallShopGameplay(Container& container) {
    container.BindFactory<IHudResourcesPresenterFactory, HudResourcesPresenter>();
}

void InstallShopMainScreen(Container& container) {
    // The bubble is already part of the main screen, so it is looked up and not created. A node
    // with this name that carries the component has to exist there, and renaming the node means
    // changing the string here too.
    container.BindToMethod<ShopAdRewardsBubble>([](Container& scope) -> auto& {
        return *scope.Resolve<MainScreenView>().GetNode().Find("shopAdRewardsBubble")->Get<ShopAdRewardsBubble>();
    });
    container.BindInterfacesAsSingleTo<ShopAdRewardsBubblePresenter, IShopAdRewardsBubblePresenter>();
    // No interface is named because nothing asks for this presenter: its work starts in
    // Initialize, which adds the button. The link opener below works the same way.
    container.BindInterfacesAsSingleTo<ShopButtonPresenter>();
    container.BindInterfacesAsSingleTo<ShopLinkOpener>();
    // Collects the offer bubbles in the order of the row's children. With three bubbles and the
    // free reward in the row, the list gets three entries. The list has a type of its own so that
    // the container can tell it from the event bubbles, which are also BubbleView pointers.
    container.BindToMethod<OfferBubbleRow>([](Container& scope) -> auto& {
        Node& row = *scope.Resolve<MainScreenView>().GetNode().Find("offerBubbles");
        auto& bubbles = scope.Create<OfferBubbleRow>();
        // The row also holds the day's free reward, which is no offer.
        for (Node* child : row.Children())
            if (auto* view = child->Get<BubbleView>())
                bubbles.Views.push_back(view);
        // Returned by reference, which works because the scope created the object; a local
        // variable would be gone by the time it is used.
        return bubbles;
    });
    BindPanel<MoreBubblesPanelPresenter, IMoreBubblesPanel>(container, "shop/offers/more_bubbles");
    container.BindInterfacesAsSingleTo<BubblePresenter>();
    // Every child of this node has to carry a BubbleView, because the result of Get goes into the
    // list untested. Other content, such as the free reward in the offer row, must not be placed
    // under it.
    container.BindToMethod<EventBubbleRow>([](Container& scope) -> auto& {
        auto& bubbles = scope.Create<EventBubbleRow>();
        for (Node* child : scope.Resolve<MainScreenView>().GetNode().Find("eventBubbles")->Children())
            bubbles.Views.push_back(child->Get<BubbleView>());
        return bubbles;
    });
    container.BindInterfacesAsSingleTo<EventBubblePresenter>();
}

} // namespace brackwold
