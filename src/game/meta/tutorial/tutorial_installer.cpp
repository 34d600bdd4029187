#include "game/meta/tutorial/tutorial_installer.h"

#include "base/inject/container.h"
#include "game/app/game_options.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_chapter_skip_listener.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/level_tutorial_presenter.h"
#include "game/meta/tutorial/tutorial_model.h"
#include "game/meta/tutorial/tutorial_persistence.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

namespace {

/// A quick start puts a new player straight past the tutorial's run.
class TutorialShortcut final : public ISetup {
public:
    void Setup() override {
        if (_options.QuickStart && !_tutorial.IntroTutorialCompleted())
            _progress.Normal().SetChapter(1);
    }

private:
    const GameOptions& _options = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialPersistence& _tutorial = Inject();
};

/// The lessons of the chapters skipped to are taken as learnt; a player meets one by playing up to its chapter. The
/// lesson on unlocking a hero waits for gems enough, which a player has always found before passing its chapter.
class TutorialChapterSkip final : public IChapterSkipListener {
public:
    void OnChaptersSkipped(GameMode /*mode*/, int chapter) override {
        if (chapter > _unlocks.HeroesUnlockChapter)
            _tutorial[TutorialStepId::UnlockHero].Complete();
        if (chapter >= _unlocks.TalentsUnlockChapter)
            _tutorial[TutorialStepId::UpgradeTalent].Complete();
        if (chapter >= _unlocks.EquipmentUnlockChapter) {
            _tutorial[TutorialStepId::ClaimChest].Complete();
            _tutorial[TutorialStepId::EquipEquipment].Complete();
        }
        if (chapter >= _unlocks.HeroesStarRankUnlockChapter) {
            _tutorial[TutorialStepId::EnterPortal].Complete();
            _tutorial[TutorialStepId::PromoteHero].Complete();
        }
    }

private:
    const FeatureUnlockConfig& _unlocks = Inject();
    ITutorialModel& _tutorial = Inject();
};

} // namespace

void InstallTutorial(Container& container) {
    BindSavegame<TutorialSavegame>(container);
    container.BindInterfacesAsSingleTo<TutorialPersistence, ITutorialPersistence>();
    container.BindInterfacesAsSingleTo<TutorialShortcut>().NonLazy();
    container.BindInterfacesAsSingleTo<TutorialModel, ITutorialModel>();
    container.BindInterfacesAsSingleTo<TutorialChapterSkip, IChapterSkipListener>();
}

void InstallLevelTutorial(Container& container) {
    container.BindInterfacesAsSingleTo<LevelTutorialPresenter>();
}

} // namespace brackwold
