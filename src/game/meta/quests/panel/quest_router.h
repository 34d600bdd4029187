#pragma once

#include "base/inject/inject.h"
#include "game/meta/chapters/panels/area_visualization_opening_trigger.h"
#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

class IHeroFeatureModel;
class IMainScreenChapterModel;
class IPanelManagementService;
class IProgressPersistence;
class IQuestTrackerModel;
class ITimeLimitedEventModel;
class QuestPanelModel;
struct AreaConfig;

/// Takes the player to where a quest can be worked on, and has the next run track it if that is a run.
class QuestRouter {
public:
    void Go(QuestPtr quest);

private:
    void PrepareRun(const IQuestModel& quest);

    const AreaConfig& _areas = Inject();
    IAreaVisualizationOpeningTrigger& _areaOverview = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IMainScreenChapterModel& _chapterCard = Inject();
    IPanelManagementService& _panels = Inject();
    IProgressPersistence& _progress = Inject();
    IQuestTrackerModel& _tracker = Inject();
    ITimeLimitedEventModel& _event = Inject();
    QuestPanelModel& _panel = Inject();
};

} // namespace brackwold
