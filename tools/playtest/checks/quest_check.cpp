/*
 * Checks each quest set for unique ids and for reward tiers that can be reached and paid, then
 * checks that the quest goals have a text. CheckQuests hands the sets of the config to CheckSet
 * one by one; the goals come from their enum, so one that no set uses is checked too.
 */
#include "base/log/log.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/localisation/script_localization.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/quest_description_builder.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

void CheckSet(Harness& game, QuestType type, const QuestSetConfig& set) {
    for (const QuestData& quest : set.Quests) {
        // Compares addresses: of two quests with one id, FindQuest can return only one, so the
        // other is reported. The loop must therefore bind by reference, as a copy would never
        // match.
        if (set.FindQuest(quest.Id) != &quest)
            LogError("Two {} quests have the id {}", type, quest.Id);
    }
    for (int previous = 0; const QuestRewardsMapping& tier : set.Rewards) {
        // The exchange stores this tier's count and returns the one before, so the second test and
        // the messages see the current tier. With a QuestCount of 6, tiers of 3, 5 and 5 fail at
        // the third, since 5 <= 5; a tier of 7 is out of reach. Starting from 0 also rules out a
        // first tier of 0.
        if (tier.QuestsToComplete <= std::exchange(previous, tier.QuestsToComplete) || previous > set.QuestCount)
            LogError("The {} tier for {} quests is out of order or out of reach", type, previous);
        // The payout is scaled first, so the processor judges the converted reward and not the
        // entry as written in the config.
        const ItemDto payout =
            game.Resolve<IScalableRewardsCalculator>().ReplaceDTOs(tier.Payout, ScalableMethod::GameRewards, true);
        if (!game.Resolve<ITransactionProcessor>().CanProcessPayout(payout))
            LogError("The {} tier for {} quests cannot be paid", type, previous);
    }
}

void CheckQuests(Harness& game) {
    for (const auto& [type, set] : game.Resolve<QuestConfig>().Sets)
        CheckSet(game, type, set);
    for (const QuestGoalType goal : EnumValues<QuestGoalType>()) {
        if (!HasTranslation(QuestDescriptionBuilder::TermOf(goal, false)))
            LogError("The quest goal {} has no text", goal);
    }
}

const Registered<ContentCheck> Check({"quests", CheckQuests});

} // namespace

} // namespace brackwold
