#pragma once

#include "game/meta/quests/i_quest_model.h"

#include <vector>

namespace brackwold {

/// The mega wheel's quest page as the panel sees it: the day's batch of the wheel's quests, and whether the rows
/// shown are still those of the current batch.
class IMegaLuckyWheelQuestPageModel {
public:
    virtual ~IMegaLuckyWheelQuestPageModel() = default;

    virtual const std::vector<QuestPtr>& Quests() const = 0;
    /// Until the batch is replaced, at the daily reset of server local time.
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;
    /// True from the start of the scope and after each new batch, until the rows are rebuilt.
    virtual const ReactiveProperty<bool>& ShouldRebuildQuests() const = 0;
    virtual const ReactiveProperty<int>& ClaimableQuestsCount() const = 0;
    /// The rows now show the current batch.
    virtual void QuestsLoaded() = 0;
};

} // namespace brackwold
