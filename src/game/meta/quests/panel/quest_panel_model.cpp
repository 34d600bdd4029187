/*
 * Derives the panel's figures from the quest sets on demand. The selected type is the state it
 * owns, and the counts and tiers are read from the pool's sets.
 */
#include "game/meta/quests/panel/quest_panel_model.h"

#include "base/math/scalar.h"
#include "base/reactive/combine.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"

namespace brackwold {

IQuestTypeModel& QuestPanelModel::Selected() const {
    return _pool.QuestsOf(_selectedQuestType.Value());
}

Observable<int> QuestPanelModel::ClaimableQuestsCount() const {
    return CombineLatest(std::plus<int>(), _pool.QuestsOf(QuestType::Daily).ClaimableQuestCount(),
                         _pool.QuestsOf(QuestType::Weekly).ClaimableQuestCount());
}

// With tiers at 2 and 6 quests and 3 claimed, the first tier is full and gives 0.5, and the second
// is a quarter full and gives 0.125, so the bar stands at 0.625. Without tiers the loop never
// divides, and the result is 0.
float QuestPanelModel::ProgressBarAmount() const {
    const std::vector<QuestRewardsMapping>& tiers = Selected().TierRewards();
    const auto claimed = static_cast<float>(Selected().ClaimedQuestsCount().Value());
    float amount = 0;
    float previous = 0;
    for (const QuestRewardsMapping& tier : tiers) {
        const auto needed = static_cast<float>(tier.QuestsToComplete);
        amount += InverseLerp(std::exchange(previous, needed), needed, claimed) / static_cast<float>(tiers.size());
    }
    return amount;
}

} // namespace brackwold
