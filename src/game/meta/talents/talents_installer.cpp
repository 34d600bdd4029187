/*
 * Wires the talents feature into two containers: saved state, models and tutorial steps into the
 * savegame's, views and panels into the main screen's. The two strategies turn live values of the
 * models into a single condition for when a tutorial step may be active.
 */
#include "game/meta/talents/talents_installer.h"

#include "base/reactive/combine.h"
#include "engine/assets/config.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/talents/offers/talent_offer_models.h"
#include "game/meta/talents/panels/talent_view.h"
#include "game/meta/talents/panels/talents_panel_presenter.h"
#include "game/meta/talents/panels/talents_selection_panel_presenter.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_effect_stat_model.h"
#include "game/meta/talents/talent_items_processor.h"
#include "game/meta/talents/talent_migration.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/talents/talents_model.h"
#include "game/meta/tutorial/tutorial_unlock_strategy.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

namespace {

// All four conditions must hold at once: the chapter is reached, no talent is bought yet, a
// purchase is possible and the main scene is showing. The first level bought makes it false again.
Observable<bool> FirstTalentStrategy(Container& scope) {
    const auto& talents = scope.Resolve<ITalentsModel>();
    const auto& scenes = scope.Resolve<ISceneManagementService>();
    return CombineLatestValuesAreAllTrue(
        {MinChapterUnlockStrategy(scope, scope.Resolve<const FeatureUnlockConfig>().TalentsUnlockChapter),
         talents.Level().Map([](int level) { return level == 0; }), talents.CanBuy(),
         scenes.CurrentSceneIndex().Map([](SceneIndex scene) { return scene == SceneIndex::Main; })});
}

/// An active step turns the back button off, so this one waits until the reels are on the screen.
Observable<bool> TalentLevelUnlockStrategy(Container& scope) {
    // Read once and captured by value, because the lambda lives on after this function returns.
    const int trigger = scope.Resolve<const TalentConfig>().TalentReRollTutorialLevelTrigger;
    // The total must match exactly: with a trigger of 3, the step can be active during the
    // purchase made at level 3, but not at level 4.
    return CombineLatest([trigger](int level, bool isChoosing) { return isChoosing && level == trigger; },
                         scope.Resolve<ITalentsModel>().Level(), scope.Resolve<TalentSelectionModel>().IsChoosing());
}

} // namespace

void InstallTalents(Container& container) {
    // Has to come before the loop below, which resolves this config during installation.
    BindConfig<TalentConfig>(container, "meta/talents");
    BindSavegame<TalentsSavegame>(container);
    // A single shared instance matters here, since it holds the live levels and the random
    // generator in memory. A second one would drift away from what the models see.
    container.BindInterfacesAsSingleTo<TalentsPersistence>();
    container.BindInterfacesAsSingleTo<TalentItemsProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<TalentsModel, ITalentsModel>();
    container.BindInterfacesAsSingleTo<TalentSelectionModel, ICheatTalentsModel>();
    container.BindInterfacesAsSingleTo<TalentMigration>();
    container.BindInterfacesAsSingleTo<TalentSelectionOfferModel, ITalentSelectionOfferModel>();
    container.BindInterfacesAsSingleTo<TalentsRerollOfferModel, ITalentsRerollOfferModel>();
    // Makes one stat model binding per configured talent. The lambda refers to the element inside
    // the config, not to a copy, so the config must stay alive and its list unmoved for as long as
    // the binding is used.
    for (const TalentData& talent : container.Resolve<const TalentConfig>().Talents)
        container.BindToMethod<IEffectStatModel>(
            [&talent](Container& scope) -> IEffectStatModel& { return scope.Create<TalentEffectStatModel>(talent); });
    BindTutorialStep(container, TutorialStepId::UpgradeTalent, FirstTalentStrategy);
    BindTutorialStep(container, TutorialStepId::UpgradeTalentAndReRoll, TalentLevelUnlockStrategy);
}

// The presenters bound here work on models from InstallTalents, so that scope has to be set up
// first.
void InstallTalentsPanels(Container& container) {
    BindViewPool<TalentView>(container, "meta/talents/card");
    BindPanel<TalentsSelectionPanelPresenter>(container, "meta/talents/selection_panel");
    BindPanel<TalentsPanelPresenter>(container, "meta/talents/panel");
    container.BindInterfacesAsSingleTo<TalentOfferPopupModel, ITalentOfferPopupModel>();
}

} // namespace brackwold
