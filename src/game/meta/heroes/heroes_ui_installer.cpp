/*
 * Registers the hero feature in the container, in two steps for two scopes. The first binds the
 * shard config, the processor for shards and the tutorial step; the second binds each panel's
 * presenter to its prefab path. Where an interface is named as well, other code opens the panel
 * through that interface and need not know the presenter.
 */
#include "game/meta/heroes/heroes_ui_installer.h"

#include "engine/assets/config.h"
#include "game/meta/heroes/celebrations/hero_rank_up_panel.h"
#include "game/meta/heroes/celebrations/hero_skill_upgrade_panel.h"
#include "game/meta/heroes/celebrations/hero_upgrade_panel.h"
#include "game/meta/heroes/dialogs/hero_faction_panels.h"
#include "game/meta/heroes/dialogs/hero_info_panels.h"
#include "game/meta/heroes/dialogs/hero_reset_confirmation_panel.h"
#include "game/meta/heroes/hero_panel/hero_panel_presenter.h"
#include "game/meta/heroes/overview/heroes_overview_panel.h"
#include "game/meta/heroes/shards/hero_shard_reward_selection_panel.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/meta/heroes/shards/hero_shards_processor.h"
#include "game/meta/tutorial/tutorial_unlock_strategy.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallHeroProgression(Container& container) {
    BindConfig<HeroShardsConfig>(container, "heroes/shards");
    // Bound as an IProcessor, so code that takes processors by that interface can reach it without
    // naming the class.
    container.BindInterfacesAsSingleTo<HeroShardsProcessor, IProcessor>();
    // Ties the strategy to the UnlockHero step, whose active state HeroOverviewItemPresenter reads
    // for its hint.
    BindTutorialStep(container, TutorialStepId::UnlockHero, UnlockHeroStrategy);
}

void InstallHeroesUI(Container& container) {
    BindPanel<HeroesStatsPanelPresenter, IHeroesStatsPanelTrigger>(container, "meta/heroes/stats_panel");
    // HeroOverviewItemPresenter opens the hero panel through this trigger when the previewed hero
    // is tapped again.
    BindPanel<HeroPanelPresenter, IHeroPanelTrigger>(container, "meta/heroes/hero_panel");
    BindPanel<HeroUpgradePanelPresenter, IHeroUpgradePanelTrigger>(container, "meta/heroes/upgrade_panel");
    BindPanel<HeroRankUpPanelPresenter>(container, "meta/heroes/rank_up_panel");
    BindPanel<HeroesOverviewPanelPresenter>(container, "meta/heroes/overview_panel");
    BindPanel<HeroQuickSwapPanelPresenter, IHeroQuickSwapPanelTrigger>(container, "meta/heroes/quick_swap_panel");
    BindPanel<HeroResetConfirmationPanelPresenter, IHeroResetConfirmationPanelPresenter>(container,
                                                                                         "meta/heroes/reset_panel");
    BindPanel<HeroFactionsPanelPresenter>(container, "meta/heroes/factions_panel");
    BindPanel<HeroSkillUpgradePanelPresenter>(container, "meta/heroes/skill_upgrade_panel");
    // The skill upgrade panel is opened with data, so it needs this trigger besides its own
    // binding. HeroPanelSkillsPagePresenter asks for it as IPanelTrigger of the same DTO, and
    // opens it after each upgrade.
    BindPanelTrigger<HeroSkillUpgradePanelDTO>(container);
    BindPanel<HeroSystemInfoPanelPresenter>(container, "meta/heroes/system_info_panel");
    BindPanel<HeroShardRewardSelectionPanelPresenter, IHeroShardRewardSelectionPanelModel>(
        container, "meta/heroes/shard_choice_panel");
}

} // namespace brackwold
