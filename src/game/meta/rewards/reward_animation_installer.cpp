/*
 * Binds the reward features in two steps, which may go to different containers.
 * InstallRewardAnimation supplies the config, the pooled flying items, the chest flow, the
 * particles and their targets, and the tile filler. InstallRewardListPanels adds the two list
 * panels. The received panel injects RewardsReceivedPanelTrigger and the group presenter factory,
 * which the first step binds, so its container has to reach those bindings as well.
 */
#include "game/meta/rewards/reward_animation_installer.h"

#include "engine/assets/config.h"
#include "game/meta/rewards/animation_config.h"
#include "game/meta/rewards/chests/chest_items_presenter.h"
#include "game/meta/rewards/chests/chest_reward_panel_model.h"
#include "game/meta/rewards/chests/reward_item_flip_service.h"
#include "game/meta/rewards/chests/reward_panel_presenter.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/meta/rewards/flying/particles_service.h"
#include "game/meta/rewards/flying/reward_target_service.h"
#include "game/meta/rewards/tiles/reward_list_panels.h"
#include "game/meta/rewards/tiles/rewards_group_filler.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallRewardAnimation(Container& container) {
    BindConfig<AnimationConfig>(container, "meta/reward_animation");
    BindTemplate<ParticleSpawnView>(container, "meta/rewards/flight_canvas");
    BindViewPool<ItemRewardView>(container, "meta/rewards/flying_item");

    // One model stands behind both interfaces, so the trigger and the toggle work on the same
    // state.
    container.BindInterfacesAsSingleTo<ChestRewardPanelModel, IChestRewardTrigger, IChestRewardToggle>();
    BindPanel<RewardPanelPresenter>(container, "meta/rewards/chest_panel");
    container.BindInterfacesAsSingleTo<ChestItemsPresenter>();
    container.BindInterfacesAsSingleTo<ParticlesService, IParticlesService>();
    container.BindInterfacesAsSingleTo<RewardTargetService, IRewardTargetsService>();
    container.BindInterfacesAsSingleTo<RewardsReceivedPanelTrigger>();
    container.BindInterfacesAsSingleTo<RewardItemFlipService>();
    container.BindInterfacesAsSingleTo<RewardsGroupFiller, IRewardsGroupFiller>();
    // Transient, so that each asker gets its own factory, made in the asker's scope and tied to
    // its lifetime. One shared factory could not follow several lifetimes.
    container.BindTransient<IRewardsGroupPresenterFactory>([](const InjectionContext& asker) -> auto& {
        return asker.Scope().CreateIn<CustomFactory<RewardsGroupPresenter, IRewardsGroupPresenterFactory>>(
            asker.Lifetime());
    });
}

void InstallRewardListPanels(Container& container) {
    BindPanel<RewardsReceivedPanelPresenter>(container, "meta/rewards/received_panel");
    BindPanel<GenericRewardsPanelPresenter>(container, "meta/rewards/generic_panel");
    // Bound beside its panel, unlike the received trigger, so it can be asked for only where these
    // bindings are in reach.
    container.BindInterfacesAsSingleTo<GenericRewardsPanelTrigger>();
}

} // namespace brackwold
