/*
 * Sends the player to the place that fits a quest's goal. Go drops any earlier tracking, asks
 * GoLocation for the kind of place, and then opens a panel, switches the selected quest set, does
 * nothing more, or closes the quests panel for a run. For a run, PrepareRun sets up the hero, the
 * area view or the mode and chapter from the quest's seed, and the tracker then receives the
 * quest.
 */
#include "game/meta/quests/panel/quest_router.h"

#include "game/meta/chapters/area_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/i_quest_tracker_model.h"
#include "game/meta/quests/panel/quest_panel_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class DungeonEventPanelView;
class EquipmentBlackSmithPanelView;
class EquipmentPanelView;
class HeroesOverviewPanelView;
class QuestsPanelView;
class ShopPanelView;
class TalentsPanelView;

void QuestRouter::Go(QuestPtr quest) {
    _tracker.Clear();
    using enum QuestGoBehaviour;
    switch (GoLocation(quest->Data().GoalType)) {
    case TalentsPanel: return _panels.OpenAndReturn<TalentsPanelView>();
    case Shop: return _panels.OpenAndReturn<ShopPanelView>();
    case Equipment: return _panels.OpenAndReturn<EquipmentPanelView>();
    case EquipmentFuse: return _panels.OpenAndReturn<EquipmentBlackSmithPanelView>();
    case Hero: return _panels.OpenAndReturn<HeroesOverviewPanelView>();
    case Quest: return _panel.SelectedQuestType().Set(QuestType::Daily);
    case Event:
        if (_event.IsActive().Value())
            _panels.CloseAllPanelsAndOpen<DungeonEventPanelView>();
        return;
    case Login:
    case WatchAd: return;
    case SelectLatestHardModeChapter:
    case AreaOverview:
    case SpecificChapter:
    case CurrentChapter:
        _panels.Close<QuestsPanelView>();
        // Reads the quest, so it has to come before the move into the tracker.
        PrepareRun(*quest);
        _tracker.TrackQuest(std::move(quest));
    }
}

void QuestRouter::PrepareRun(const IQuestModel& quest) {
    // Each mode has a selection of its own, so the mode comes first.
    const auto select = [this](GameMode mode, int chapter) {
        _chapterCard.SetMode(mode);
        _chapterCard.SetLevel(chapter);
    };
    const int seed = quest.RandomSeed();
    const auto area = static_cast<AreaType>(seed);
    using enum QuestGoalType;
    switch (quest.Data().GoalType) {
    case CompleteXChaptersWithHero:
    case DefeatXEnemiesWithHeroY: return _heroes.SetSelectedHero(static_cast<HeroId>(seed));
    case FinishRunInAreaX: return _areaOverview.Open(area);
    case FinishLastChapterInAreaX:
        // The area's number of chapters doubles as the number of its last chapter, which is then
        // converted to the numbering across areas.
        return select(GameMode::Normal, _areas.GetGlobalChapterNumberFromChapterNumberInArea(
                                            area, _areas.GetAreaData(area).ChaptersInArea));
    case FinishRunInHardModeChapterX:
    // The seed is the chapter drawn with the quest. QuestGoalEvents compares finished runs with
    // the same number, so a hard chapter unlocked since then must not take its place.
    case FinishRunInLatestHardModeChapter: return select(GameMode::Hard, seed);
    // This goal has no subject, so its seed is 0 and names no chapter; the highest one is looked
    // up at this moment.
    case FinishXHardModeRuns: return select(GameMode::Hard, _progress.GetHighestUnlockedChapter(GameMode::Hard));
    default: return;
    }
}

} // namespace brackwold
