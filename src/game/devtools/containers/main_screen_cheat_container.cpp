/*
 * Builds the main screen's options in the constructor, where each one is tied to a call on an
 * injected model or to a private helper. The options are spread over five categories, and a sort
 * number places each within its category. Chapter steps read the progress first, then move the
 * level state and the progress, and load the main scene last, so that it is built from the new
 * state. The jewel options share four fields that hold the chosen type, level, amount and pair
 * count; number and type options write them, and the adding actions read them when run.
 */
#include "game/devtools/containers/main_screen_cheat_container.h"

#include "base/lifetime/disposer.h"
#include "base/random/i_random.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/meta/equipment/i_cheat_equipment_persistence.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/online/event_hub/feature_inbox_messages.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/playground_preset_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/shop/wheels/draw/lucky_draw_persistence.h"

#include <algorithm>

namespace brackwold {

MainScreenCheatContainer::MainScreenCheatContainer() {
    DeclareAction("NextChapter", [this] { NextChapter(); }, 1);
    DeclareAction("NextArea", [this] { NextArea(); }, 2);
    DeclareAction("NextChapterHard", [this] { NextChapterHard(); }, 3);
    DeclareAction("LoadTestPlayground", [this] { LoadTestPlayground(); }, 5);
    DeclareAction("FiveSecondsToRecharge", [this] { _energy.FiveSecondsToRefill(); }, 22);
    DeclareAction("QuickTalentUpgrade", [this] { _talents.QuickTalentUpgrade(); }, 30);
    // The scene is switched after the talents change, so the screen that loads already finds them
    // at their new levels. The same order holds for the lucky draws below.
    DeclareAction(
        "MaxOutTalents",
        [this] {
            _talents.MaxOutTalents();
            _scenes.SwitchToMainScene();
        },
        31);
    DeclareAction("SetAllEnemiesDiscovered", [this] { SetAllEnemiesDiscovered(); }, 58);
    DeclareAction("UnlockAllHeroes", [this] { UnlockAllHeroes(); }, 74);
    DeclareAction(
        "ClearLuckyDraws",
        [this] {
            _luckyDraw.ClearCollectedRewards();
            _scenes.SwitchToMainScene();
        },
        75);
    DeclareAction(
        "CreateEventInboxMessages",
        [this] {
            for (ICheatAbstractFeatureInboxMessage* message : _inboxMessages)
                message->CreateMessages();
        },
        80);
    // Writes the collected amount and the last received amount together, so after an edit to 50
    // both stand at 50.
    DeclareValue<int>(
        "CollectedTokensAmount", [this] { return static_cast<int>(_arena.CollectedCurrentWeaponTokens().Value()); },
        [this](int amount) {
            _arena.CollectedCurrentWeaponTokens().Set(amount);
            _arena.SetLastReceivedWeaponTokens(amount);
        },
        80);

    DeclareIn(KEquipmentCategoryName, "GetAllEquipment", [this] { _equipment.GetAllEquipment(); }, 40);
    DeclareIn(KEquipmentCategoryName, "GetMaxedEquipment", [this] { _equipment.GetAllEquipmentMaxed(); }, 41);
    DeclareIn(KEquipmentCategoryName, "GetRandomEquipment", [this] { _equipment.GetRandomEquipment(); }, 42);
    DeclareIn(
        KEquipmentCategoryName, "GetRandomEquipmentToMerge", [this] { _equipment.GetRandomEquipmentToMerge(); }, 43);

    // Takes the sort numbers 44 to 55, between the equipment options and the quests.
    DeclareJewels();

    struct QuestCheats {
        QuestType Type;
        const char* Complete;
        const char* Spawn;
    };
    // Counts on through the loop, two numbers for each quest type: Daily gets 60 and 61, Weekly 62
    // and 63, MegaLuckyWheel 64 and 65. A further type would take 66 and 67; from 71 on the login
    // streak follows in its own category.
    int sort = 60;
    for (const QuestCheats& quests :
         {QuestCheats{QuestType::Daily, "CompleteNextDailyQuest", "SpawnNewDailyQuests"},
          QuestCheats{QuestType::Weekly, "CompleteNextWeeklyQuest", "SpawnNewWeeklyQuests"},
          QuestCheats{QuestType::MegaLuckyWheel, "CompleteNexMegaLuckyWheelQuest", "SpawnNewMegaLuckyWheelQuests"}}) {
        // Copied out because the actions run long after the loop, when the list that quests refers
        // to is gone; capturing quests by reference would dangle.
        const QuestType type = quests.Type;
        DeclareIn(KQuestsCategoryName, quests.Complete, [this, type] { _quests.CompleteNext(type); }, sort++);
        DeclareIn(KQuestsCategoryName, quests.Spawn, [this, type] { _quests.SpawnNewQuests(type); }, sort++);
    }

    // The streak's days and misses go through the cheat interface, while the reset uses the
    // ordinary model's RestartStreak().
    DeclareIn(KLoginStreakCategoryName, "LoginStreakPlus1", [this] { _cheatLoginStreak.CheatDays(1); }, 71);
    DeclareIn(KLoginStreakCategoryName, "LoginStreakPlus10", [this] { _cheatLoginStreak.CheatDays(10); }, 72);
    DeclareIn(KLoginStreakCategoryName, "LoginStreakMiss", [this] { _cheatLoginStreak.Miss(); }, 73);
    DeclareIn(KLoginStreakCategoryName, "LoginStreakReset", [this] { _loginStreak.RestartStreak(); }, 74);
}

// Declares the jewel category: the count, the actions, and the fields that feed them. The fields
// are read when an action runs, not when it is declared, so a change of JewelLevel applies to the
// next press of AddSpecificJewels.
void MainScreenCheatContainer::DeclareJewels() {
    // The overlay's number fields keep these within their ranges.
    const auto value = [this](std::string member, int& field, int sort, double most) {
        // Category and range are set on the option after Declare() has returned it. The getter and
        // setter hold a reference to a field of this container, so the option must not be used
        // after the container is gone.
        const CheatOptionPtr option =
            Declare(CheatOption::Value<int>(
                        std::move(member), [&field] { return field; }, [&field](int chosen) { field = chosen; }),
                    sort);
        option->Category = KJewelsCategoryName;
        // The lower bound is 1 for each of these fields, matching their initial values; for
        // PairAmount the range is 1 to 10.
        option->Range = std::pair(1.0, most);
    };
    // The setter is left empty because the count follows from the inventory and has no value of
    // its own to write.
    DeclareValue<int>(
        "JewelsCount", [this] { return _jewels.Inventory().Count(); }, {}, 44)
        ->Category = KJewelsCategoryName;
    // The name must be the same text as the option's member above, since the overlay finds the
    // option to refresh by comparing names. The subscription is tied to this container's disposer
    // and ends with it.
    _jewels.JewelsChanged().Subscribe([this] { OnPropertyChanged("JewelsCount"); }).AddTo(Disposer());
    // Starts from an empty inventory and then adds one jewel for each configured type at each
    // level, the highest included, so the result does not depend on what was owned before.
    DeclareIn(
        KJewelsCategoryName, "GetAllJewelTypes",
        [this] {
            RemoveAllJewels();
            for (const JewelData& jewel : _jewelsConfig.Jewels)
                for (int level = 1; level <= JewelsConfig::MaxJewelLevel; ++level)
                    _jewels.AddJewel(jewel.Type, level);
        },
        45);
    DeclareIn(KJewelsCategoryName, "AddRandomJewelsToMerge", [this] { AddRandomJewelsToMerge(true); }, 46);
    DeclareIn(KJewelsCategoryName, "RemoveAllJewels", [this] { RemoveAllJewels(); }, 47);
    // Passes false so that a pass keeps the pairs of the passes before it. With PairAmount 3 each
    // configured kind gains three pairs, six jewels, and each pair rolls its own level.
    DeclareIn(
        KJewelsCategoryName, "AddNPairOfRandomJewelsToMerge",
        [this] {
            for (int pair = 0; pair < _pairAmount; ++pair)
                AddRandomJewelsToMerge(false);
        },
        48);
    value("PairAmount", _pairAmount, 49, 10);
    DeclareIn(
        KJewelsCategoryName, "AddSpecificJewels", [this] { AddSpecificJewels(_jewelType, _jewelLevel, _jewelAmount); },
        51);
    DeclareValue<JewelType>(
        "JewelType", [this] { return _jewelType; }, [this](JewelType type) { _jewelType = type; }, 52)
        ->Category = KJewelsCategoryName;
    value("JewelLevel", _jewelLevel, 53, JewelsConfig::MaxJewelLevel);
    value("JewelAmount", _jewelAmount, 54, 100);
    // Leaves the same inventory on each run: ten Health jewels of level 1 and five each of levels
    // 2 to 5, 30 in all.
    DeclareIn(
        KJewelsCategoryName, "AddJewelsForPredictableTest",
        [this] {
            RemoveAllJewels();
            AddSpecificJewels(JewelType::Health, 1, 10);
            for (int level = 2; level <= 5; ++level)
                AddSpecificJewels(JewelType::Health, level, 5);
        },
        55);
}

// Empties the inventory in two passes. With nothing owned, both loops are skipped.
void MainScreenCheatContainer::RemoveAllJewels() {
    // The ids are copied first because RemoveJewel() changes the inventory, which must not happen
    // while a loop is still walking it.
    std::vector<std::string> owned;
    for (const auto& [id, jewel] : _jewels.Inventory())
        owned.push_back(id);
    for (const std::string& id : owned)
        _jewels.RemoveJewel(id);
}

// Clearing is optional so that repeated calls can pile up pairs. The level is rolled once for each
// kind and used for both of its jewels, as two separate rolls could give levels that differ.
void MainScreenCheatContainer::AddRandomJewelsToMerge(bool clear) {
    if (clear)
        RemoveAllJewels();
    for (const JewelData& jewel : _jewelsConfig.Jewels) {
        const int level = _random.Next(1, JewelsConfig::MaxJewelLevel);
        AddSpecificJewels(jewel.Type, level, 2);
    }
}

// Adds the jewels one at a time; an amount of zero or less adds none.
void MainScreenCheatContainer::AddSpecificJewels(JewelType type, int level, int amount) {
    for (int added = 0; added < amount; ++added)
        _jewels.AddJewel(type, level);
}

// Declares the action as usual and then moves it to the given category through the returned
// option.
void MainScreenCheatContainer::DeclareIn(const char* category, std::string member, std::function<void()> run,
                                         int sort) {
    // The further categories open and close with this container's own.
    DeclareAction(std::move(member), std::move(run), sort)->Category = category;
}

// The number of the last configured chapter. Callers allow progress one beyond it, the state in
// which the last chapter has been passed.
int MainScreenCheatContainer::ChapterCount() const {
    return _areas.LastChapter();
}

// The current chapter is read before anything moves, so at chapter 4 the level state selects 4 and
// the progress goes on to 5.
void MainScreenCheatContainer::NextChapter() {
    IChapterProgressPersistence& normal = _progress.Normal();
    const int chapter = normal.CurrentChapter().Value();
    _levelState.SelectChapter(GameMode::Normal, chapter);
    // With 30 chapters the progress can reach 31 and then stays there, however often the action
    // runs.
    normal.SetChapter(std::clamp(chapter + 1, 1, ChapterCount() + 1));
    _scenes.SwitchToMainScene();
}

// Moves the normal progress on by an area, selects the chapter reached and marks the one-time
// rewards of the chapters below it as collected.
void MainScreenCheatContainer::NextArea() {
    IChapterProgressPersistence& normal = _progress.Normal();
    const int chapter = normal.CurrentChapter().Value();
    normal.SetChapter(std::clamp(chapter - chapter % 10 + 11, 1, ChapterCount() + 1));
    // Read again after SetChapter(), so the selection and the reward loop work with the chapter
    // actually stored, after clamping.
    const int reached = normal.CurrentChapter().Value();
    _levelState.SelectChapter(GameMode::Normal, reached);
    // Stops short of the chapter reached: at 21, chapters 1 to 20 are marked and the reward of 21
    // stays open.
    for (int passed = 1; passed < reached; ++passed)
        normal.SetOneTimeRewardCollectedInChapter(passed);
    _scenes.SwitchToMainScene();
}

// The same step as NextChapter(), on the hard mode's own progress; the normal progress is not
// touched. Both modes share the upper limit from ChapterCount().
void MainScreenCheatContainer::NextChapterHard() {
    IChapterProgressPersistence& hard = _progress.Hard();
    const int chapter = hard.CurrentChapter().Value();
    _levelState.SelectChapter(GameMode::Hard, chapter);
    hard.SetChapter(std::clamp(chapter + 1, 1, ChapterCount() + 1));
    _scenes.SwitchToMainScene();
}

void MainScreenCheatContainer::LoadTestPlayground() {
    _levelStarter.StartTestPlayground(_playground.Preset());
}

// Raises the count of each configured enemy and boss by one. It does not test for those already
// discovered, so a second run raises their counts again.
void MainScreenCheatContainer::SetAllEnemiesDiscovered() {
    for (const auto& [type, enemy] : _enemyCollection.EnemiesById)
        _collection.GetEnemy(type).IncrementCount();
    for (const auto& [type, boss] : _enemyCollection.BossesByType)
        _collection.GetBoss(type).IncrementCount();
    _scenes.SwitchToMainScene();
}

void MainScreenCheatContainer::UnlockAllHeroes() {
    // Unlocking a hero twice is refused, so only the locked ones are asked.
    for (const auto& [id, hero] : _heroes.Heroes())
        if (!hero->IsUnlocked().Value())
            hero->Unlock();
}

} // namespace brackwold
