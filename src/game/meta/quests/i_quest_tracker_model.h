#pragma once

#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

/// Remembers the quest that the player follows into a run, and announces the completion of all others.
class IQuestTrackerModel {
public:
    virtual ~IQuestTrackerModel() = default;

    /// Null when there is none. It is forgotten a few frames after it completes.
    virtual QuestPtr QuestTracked() const = 0;
    virtual void TrackQuest(QuestPtr quest) = 0;
    virtual void Clear() = 0;

    virtual void DisplayCompleted(const QuestPtr& quest) = 0;
    virtual Observable<QuestPtr> QuestCompletedObservable() const = 0;
};

} // namespace brackwold
