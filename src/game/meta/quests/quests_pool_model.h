/*
 * Declares the entry point to the three quest sets, for the game and for cheats. It keeps no quest
 * state itself: the sets hold that, on top of the savegame section.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/meta/quests/i_quests_pool_model.h"

namespace brackwold {

class IDailyServerLocalTimeResetStrategy;
class ILuckyWheelMegaModel;
class ISceneManagementService;
class ITutorialPersistence;
class IWeeklyServerLocalTimeResetStrategy;
class QuestDescriptionBuilder;
class QuestTypeModel;
struct QuestFeatureSavegame;

/// Makes the three sets, and starts them once the player is past the tutorial's run.
class QuestsPoolModel final : public IQuestsPoolModel, public ICheatQuestsModel, public IInitializable {
public:
    QuestsPoolModel();

    void Initialize() override;
    // The reference stays good across resets, which replace a set's quests but not the set.
    IQuestTypeModel& QuestsOf(QuestType type) const override;
    bool HasOpenQuestFor(WeaponId weaponId) const override;
    Observable<std::string> OpenQuestForHero(HeroId hero) const override;
    // Picks the first unfinished quest in the set, and does nothing if there is none.
    void CompleteNext(QuestType type) override;
    void SpawnNewQuests(QuestType type) override;

private:
    /// The one that resets soonest, or null.
    QuestPtr FindOpenQuest(QuestSubject subject, int seed) const;

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IDailyServerLocalTimeResetStrategy& _daily = Inject();
    IWeeklyServerLocalTimeResetStrategy& _weekly = Inject();
    ILuckyWheelMegaModel& _wheel = Inject();
    ISceneManagementService& _scenes = Inject();
    ITutorialPersistence& _tutorial = Inject();
    QuestDescriptionBuilder& _descriptions = Inject();
    QuestFeatureSavegame& _savegame = Inject();
    // Filled in the constructor and not changed afterwards.
    OrderedDictionary<QuestType, QuestTypeModel*> _sets;
};

} // namespace brackwold
