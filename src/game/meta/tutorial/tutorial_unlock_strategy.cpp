/*
 * Pairs tutorial steps with functions that build their conditions. Binding stores only the
 * function; the observable is made later, when the function is called with the savegame scope.
 */
#include "game/meta/tutorial/tutorial_unlock_strategy.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"

namespace brackwold {

void BindTutorialStep(Container& container, TutorialStepId id, TutorialStepUnlockStrategy::Condition condition) {
    container.BindInterfacesAsSingleTo<TutorialStepUnlockStrategy>(TutorialStepUnlockStrategy{id, condition});
}

Observable<bool> MinChapterUnlockStrategy(Container& savegameScope, int chapter) {
    auto& progress = savegameScope.Resolve<IProgressPersistence>();
    // The comparison runs once per scene signal, so a chapter unlocked in between counts from the
    // next signal on. The bound is inclusive: a highest chapter of 3 meets a condition of 3.
    return savegameScope.Resolve<ISceneManagementService>().OnSceneInitialized().Map(
        [&progress, chapter] { return progress.GetHighestUnlockedChapter(GameMode::Normal) >= chapter; });
}

Observable<bool> UnlockHeroStrategy(Container& savegameScope) {
    const auto& roster = savegameScope.Resolve<IHeroFeatureModel>();
    std::vector<Observable<bool>> affordable;
    // The locked heroes are gathered once, at this call; one that is unlocked later stays in the
    // list.
    for (const HeroId id : roster.EnabledHeroIds()) {
        if (const IHeroModel& hero = roster.GetHero(id); !hero.IsUnlocked().Value())
            affordable.push_back(hero.CanUnlock());
    }
    return CombineLatestValuesAreAllTrue({roster.IsUnlocked(), CombineLatestValuesIsAnyTrue(affordable)});
}

} // namespace brackwold
