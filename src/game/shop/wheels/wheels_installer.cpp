/*
 * Registers the wheels and the draw with the container in three steps: state and offers, drops in
 * runs, and panels with their bubbles and popups. The parts find each other by injection, so a
 * class that asks for an interface depends on the matching line here. Several classes are bound to
 * one shared interface, such as IEventState or IEventBubble, and a new event joins in by adding
 * its own binding.
 */
#include "game/shop/wheels/wheels_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/wheels/draw/lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_panel.h"
#include "game/shop/wheels/draw/lucky_draw_persistence.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_model.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_panel.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_persistence.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_quest_page.h"
#include "game/shop/wheels/mega/mega_lucky_wheel_quest_page_model.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_breakable_item_spawner.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_model.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_panel.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_persistence.h"
#include "game/shop/wheels/wheel_bubbles.h"
#include "game/shop/wheels/wheel_offers.h"
#include "game/shop/wheels/wheel_popups.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

namespace {

// Binds a schedule behind its overrideable wrapper, starting from a default-constructed TSchedule.
template <typename TSchedule>
void BindSchedule(Container& container) {
    container.BindInterfacesAsSingleTo<OverrideableConfigBase<TSchedule>, IOverrideableConfigBase<TSchedule>>(
        TSchedule{});
}

} // namespace

void InstallLuckyWheelsAndDraw(Container& container) {
    BindConfig<LuckyWheelNormalConfig>(container, "shop/wheels/normal");
    // LuckyWheelNormalPersistence injects this section by reference, so it cannot be made without
    // this binding.
    BindSavegame<LuckyWheelNormalSavegame>(container);
    BindSchedule<LuckyWheelNormalScheduleConfig>(container);
    container.BindInterfacesAsSingleTo<LuckyWheelNormalPersistence, ILuckyWheelNormalPersistence>();
    // One single instance answers to all three interfaces, so the event state and the delivery
    // gate share the state that the panels and bubbles see.
    container
        .BindInterfacesAsSingleTo<LuckyWheelNormalModel, ILuckyWheelNormalModel, IEventState, IPurchaseDeliveryGate>();

    BindConfig<LuckyWheelMegaConfig>(container, "shop/wheels/mega");
    BindSavegame<LuckyWheelMegaSavegame>(container);
    BindSchedule<LuckyWheelMegaScheduleConfig>(container);
    container.BindInterfacesAsSingleTo<LuckyWheelMegaPersistence, ILuckyWheelMegaPersistence>();
    container.BindInterfacesAsSingleTo<LuckyWheelMegaModel, ILuckyWheelMegaModel, IEventState, IPurchaseDeliveryGate>();

    BindConfig<LuckyDrawConfig>(container, "shop/wheels/draw");
    BindSavegame<LuckyDrawSavegame>(container);
    BindSchedule<LuckyDrawScheduleConfig>(container);
    container.BindInterfacesAsSingleTo<LuckyDrawPersistence, ILuckyDrawPersistence>();
    // Unlike the two wheels, the draw is not bound as a purchase delivery gate.
    container.BindInterfacesAsSingleTo<LuckyDrawModel, ILuckyDrawModel, IEventState>();
    // One factory serves the offers of both wheels and injects both models, so it needs the
    // bindings of each.
    container.BindInterfacesAsSingleTo<LuckyWheelOfferFactory, IFeatureOfferFactory>();
}

// Kept apart from the models, so that the spawner can be bound in a different container from
// theirs.
void InstallLuckyWheelRunDrops(Container& container) {
    container.BindInterfacesAsSingleTo<LuckyWheelNormalBreakableItemSpawner, ILuckyWheelNormalBreakableItemSpawner>();
}

void InstallLuckyWheelsAndDrawPanels(Container& container) {
    BindPanel<LuckyWheelNormalPanelPresenter>(container, "shop/wheels/normal_panel");
    BindPanel<LuckyWheelInfoPanelPresenter>(container, "shop/wheels/normal_info_panel");
    container.BindInterfacesAsSingleTo<MegaLuckyWheelQuestPageModel, IMegaLuckyWheelQuestPageModel>();
    // The quest pages come from a factory, not a single binding, so the presenter is not limited
    // to one instance.
    container.BindFactory<ILuckyWheelMegaQuestPagePresenterFactory, LuckyWheelMegaQuestPagePresenter>();
    BindPanel<LuckyWheelMegaPanelPresenter>(container, "shop/wheels/mega_panel");
    BindPanel<LuckyWheelMegaInfoPanelPresenter>(container, "shop/wheels/mega_info_panel");
    // The bubbles inject their event's model and the panel service, so both must be resolvable
    // from this container.
    container.BindInterfacesAsSingleTo<LuckyWheelNormalBubble, IEventBubble>();
    container.BindInterfacesAsSingleTo<LuckyWheelMegaBubble, IEventBubble>();
    BindPanel<LuckyDrawPanelPresenter>(container, "shop/wheels/draw_panel");
    BindPanel<LuckyDrawInfoPanelPresenter>(container, "shop/wheels/draw_info_panel");
    container.BindInterfacesAsSingleTo<LuckyDrawBubble, IEventBubble>();
    // Only the normal wheel and the draw have a popup; the mega wheel is opened from its bubble.
    container.BindInterfacesAsSingleTo<LuckyWheelNormalPopup, IInterstitialPopup>();
    container.BindInterfacesAsSingleTo<LuckyDrawPopup, IInterstitialPopup>();
}

} // namespace brackwold
