/*
 * Declares the tracker, which holds a single quest, null when none is tracked, and a stream of
 * completions for quests other than that one.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/meta/quests/i_quest_tracker_model.h"

namespace brackwold {

class QuestTrackerModel final : public IQuestTrackerModel {
public:
    QuestPtr QuestTracked() const override { return _tracked; }
    void TrackQuest(QuestPtr quest) override;
    void Clear() override;
    void DisplayCompleted(const QuestPtr& quest) override;
    Observable<QuestPtr> QuestCompletedObservable() const override { return _completed; }

private:
    // Holds the wait for the tracked quest's completion, one at a time.
    ITransientDisposer& _watch = Inject();
    QuestPtr _tracked;
    Subject<QuestPtr> _completed;
};

} // namespace brackwold
