#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/quests/quest_config.h"

#include <memory>

namespace brackwold {

/// One quest of a batch. Whoever keeps it past the batch's reset finds it inert.
class IQuestModel {
public:
    virtual ~IQuestModel() = default;

    virtual const QuestData& Data() const = 0;
    virtual brackwold::QuestType QuestType() const = 0;
    /// 1 for a goal with binary progress.
    virtual int Target() const = 0;
    /// See SubjectOf.
    virtual int RandomSeed() const = 0;
    virtual const ReactiveProperty<int>& Progress() const = 0;
    virtual const ReactiveProperty<bool>& IsCompleted() const = 0;
    virtual const ReactiveProperty<bool>& IsClaimed() const = 0;
    virtual const ReactiveProperty<bool>& IsClaimable() const = 0;

    /// Playgrounds do not count.
    virtual void AddToProgress(float amount) = 0;
    /// Pays the claim reward, if the quest is claimable.
    virtual void Claim() = 0;
};

using QuestPtr = std::shared_ptr<IQuestModel>;

} // namespace brackwold
