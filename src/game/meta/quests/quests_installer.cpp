/*
 * Binds the quest code in three parts, for scopes of different lengths. The savegame's part holds
 * the config, the stored quests and the models; the other two add the views and presenters of the
 * main screen and the run. QuestTypeModel and QuestModel are not bound, as they are created
 * through the container with their own arguments.
 */
#include "game/meta/quests/quests_installer.h"

#include "engine/assets/config.h"
#include "game/meta/quests/panel/quest_panel_model.h"
#include "game/meta/quests/panel/quest_panel_presenter.h"
#include "game/meta/quests/panel/quest_router.h"
#include "game/meta/quests/panel/quest_rows.h"
#include "game/meta/quests/quest_chooser_model.h"
#include "game/meta/quests/quest_description_builder.h"
#include "game/meta/quests/quest_goal_events.h"
#include "game/meta/quests/quest_tracker_model.h"
#include "game/meta/quests/quest_tracker_presenter.h"
#include "game/meta/quests/quest_validation_model.h"
#include "game/meta/quests/quests_pool_model.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallQuests(Container& container) {
    BindConfig<QuestConfig>(container, "meta/quests");
    BindSavegame<QuestFeatureSavegame>(container);
    // One instance serves both interfaces, so cheats act on the same sets that the game shows.
    container.BindInterfacesAsSingleTo<QuestsPoolModel, IQuestsPoolModel, ICheatQuestsModel>();
    container.BindInterfacesAsSingleTo<QuestChooserModel>();
    container.BindInterfacesAsSingleTo<QuestValidationModel>();
    container.BindInterfacesAsSingleTo<QuestGoalEvents>();
    container.BindInterfacesAsSingleTo<QuestDescriptionBuilder>();
    // Bound here rather than with the run's tracker, so that a quest tracked outside a run is
    // still tracked within it.
    container.BindInterfacesAsSingleTo<QuestTrackerModel, IQuestTrackerModel>();
}

void InstallQuestsPanel(Container& container) {
    BindViewPool<QuestsItemView>(container, "meta/quests/row");
    BindViewPool<QuestsRewardView>(container, "meta/quests/tier");
    container.BindInterfacesAsSingleTo<QuestPanelModel>();
    container.BindInterfacesAsSingleTo<QuestRouter>();
    container.BindInterfacesAsSingleTo<QuestRows, IQuestRows>();
    BindPanel<QuestPanelPresenter>(container, "meta/quests/panel");
}

void InstallQuestTracker(Container& container) {
    BindViewPool<QuestTrackerView>(container, "meta/quests/tracker");
    container.BindInterfacesAsSingleTo<QuestTrackerPresenter>();
}

} // namespace brackwold
