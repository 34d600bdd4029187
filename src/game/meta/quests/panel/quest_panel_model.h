#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/meta/quests/quest_type.h"

namespace brackwold {

class IQuestsPoolModel;
class IQuestTypeModel;

/// Which set the quests panel shows, and the figures that it derives from the sets.
class QuestPanelModel {
public:
    ReactiveProperty<QuestType>& SelectedQuestType() { return _selectedQuestType; }
    IQuestTypeModel& Selected() const;
    /// Daily and weekly together.
    Observable<int> ClaimableQuestsCount() const;
    /// From 0 to 1, with an equal stretch for each tier.
    float ProgressBarAmount() const;

private:
    IQuestsPoolModel& _pool = Inject();
    ReactiveProperty<QuestType> _selectedQuestType{QuestType::Daily};
};

} // namespace brackwold
