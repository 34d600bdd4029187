/*
 * Declares the view for one quest line and the presenter that spawns, fills and removes such lines
 * during a run.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task.h"
#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

class IGameplayHudHosts;
class IAudioService;
class ILevelStateModel;
class IQuestTrackerModel;
class QuestDescriptionBuilder;

/// One line under the run's experience bar.
class QuestTrackerView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Description = nullptr;
    // Off while the quest is under way, and turned on when it completes.
    Node* Complete = nullptr;

    COMPONENT(QuestTrackerView, Icon, Description, Complete);
};

/// Shows the tracked quest through a run, and any quest for a moment as it completes.
class QuestTrackerPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    void TrackQuest(const QuestPtr& quest);
    // Spawns a new line at each call, which has to reach ShowCompleted in the end to be despawned.
    QuestTrackerView& ShowLine(const IQuestModel& quest);
    // Takes a pointer that must stay valid across the wait, and despawns the line, so it is not to
    // be used afterwards.
    Task<> ShowCompleted(QuestTrackerView* line);

    IDisposer& _disposer = Inject();
    const QuestConfig& _config = Inject();
    const IGameplayHudHosts& _hud = Inject();
    IAudioService& _audio = Inject();
    ILevelStateModel& _level = Inject();
    IQuestTrackerModel& _tracker = Inject();
    IViewPool<QuestTrackerView>& _lines = Inject();
    QuestDescriptionBuilder& _descriptions = Inject();
};

} // namespace brackwold
