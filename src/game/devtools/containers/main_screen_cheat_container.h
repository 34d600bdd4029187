#pragma once

#include "game/devtools/cheat_container.h"
#include "game/meta/jewels/jewel_type.h"

#include <vector>

namespace brackwold {

class IArenaPersistence;
class ICheatAbstractFeatureInboxMessage;
class ICheatEnergyModel;
class ICheatEquipmentPersistence;
class ICheatLoginStreakModel;
class ICheatQuestsModel;
class ICheatTalentsModel;
class ICollectionPersistence;
class IHeroFeatureModel;
class IJewelsModel;
class IRandom;
class ILevelStarterModel;
class ILevelStateModel;
class ILoginStreakModel;
class ILuckyDrawPersistence;
class IProgressPersistence;
class ISceneManagementService;
struct AreaConfig;
struct EnemyCollectionConfig;
struct JewelsConfig;
struct PlaygroundConfig;

/// The meta-game from the main screen: chapter progress, the test playground, energy, talents, the bestiary, heroes,
/// the lucky draw, the events' inbox notices, the arena's weapon tokens, equipment, jewels, quests and the login
/// streak. Several options end by loading the main scene again, which shows the changed state everywhere.
class MainScreenCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "MainScreen";
    static constexpr const char* KEquipmentCategoryName = "Equipment";
    static constexpr const char* KJewelsCategoryName = "Jewels";
    static constexpr const char* KQuestsCategoryName = "Quests";
    static constexpr const char* KLoginStreakCategoryName = "LoginStreak";

    MainScreenCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    void NextChapter();
    void NextArea();
    void UnlockAllHeroes();
    void SetAllEnemiesDiscovered();

private:
    /// A member option of one of the container's further categories.
    void DeclareIn(const char* category, std::string member, std::function<void()> run, int sort);
    int ChapterCount() const;
    void NextChapterHard();
    void LoadTestPlayground();
    void DeclareJewels();
    void RemoveAllJewels();
    /// Two of each kind, of one random level below the highest for each, so that every kind can merge.
    void AddRandomJewelsToMerge(bool clear);
    void AddSpecificJewels(JewelType type, int level, int amount);

    ICheatEnergyModel& _energy = Inject();
    IProgressPersistence& _progress = Inject();
    const AreaConfig& _areas = Inject();
    ILevelStateModel& _levelState = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    const PlaygroundConfig& _playground = Inject();
    ICheatTalentsModel& _talents = Inject();
    ICheatEquipmentPersistence& _equipment = Inject();
    IJewelsModel& _jewels = Inject();
    const JewelsConfig& _jewelsConfig = Inject();
    IRandom& _random = Inject();
    ICollectionPersistence& _collection = Inject();
    const EnemyCollectionConfig& _enemyCollection = Inject();
    ICheatQuestsModel& _quests = Inject();
    ISceneManagementService& _scenes = Inject();
    ICheatLoginStreakModel& _cheatLoginStreak = Inject();
    ILoginStreakModel& _loginStreak = Inject();
    IHeroFeatureModel& _heroes = Inject();
    ILuckyDrawPersistence& _luckyDraw = Inject();
    std::vector<ICheatAbstractFeatureInboxMessage*> _inboxMessages = InjectAll();
    IArenaPersistence& _arena = Inject();
    JewelType _jewelType = JewelType::Health;
    int _jewelLevel = 1;
    int _jewelAmount = 1;
    int _pairAmount = 1;
};

} // namespace brackwold
