/*
 * Draws a batch of quests from the catalogue of one set. Quests that fail validation are dropped,
 * the rest are shuffled and ranked, and the batch is filled from the front until it has the
 * configured count. Each quest taken is stored with the current normal chapter and a random seed,
 * an integer whose meaning depends on the subject of its goal.
 */
#include "game/meta/quests/quest_chooser_model.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/quest_validation_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

std::vector<QuestSavegame> QuestChooserModel::GenerateNewBatch(QuestType type) {
    const QuestSetConfig& set = _config.Set(type);
    // A copy, because the steps below remove and reorder entries while the configuration stays as
    // it is.
    std::vector<QuestData> candidates = set.Quests;
    std::erase_if(candidates, [this](const QuestData& quest) { return !_validation.IsValid(quest); });
    _random.Shuffle(candidates);
    // Pairs compare by their first member and true ranks above false, so WatchAd quests lead,
    // obligatory goals follow and the others come last. The sort is stable, which keeps the
    // shuffled order within each rank.
    std::ranges::stable_sort(candidates, std::greater(), [&](const QuestData& quest) {
        return std::pair(quest.GoalType == QuestGoalType::WatchAd, Contains(set.ObligatoryQuests, quest.GoalType));
    });

    std::vector<QuestSavegame> batch;
    for (const QuestData& quest : candidates) {
        if (std::ssize(batch) == set.QuestCount)
            break;
        // A goal with nothing to name, such as an area goal before any area qualifies, is passed
        // over and the next candidate gets its place.
        if (const std::vector<int> seeds = SeedsFor(quest.GoalType); !seeds.empty())
            batch.push_back({quest.Id, _progress.Normal().CurrentChapter().Value(), _random.Pick(seeds)});
    }
    return batch;
}

std::vector<int> QuestChooserModel::SeedsFor(QuestGoalType goal) const {
    std::vector<int> seeds;
    switch (SubjectOf(goal)) {
    // One dummy seed, since an empty list would exclude the quest.
    case QuestSubject::None: return {0};
    case QuestSubject::Weapon: return DiscoveredWeapons(goal == QuestGoalType::DefeatXEnemiesWithWeaponX);
    case QuestSubject::Hero:
        for (const auto& [id, hero] : _heroes.Heroes()) {
            if (hero->IsUnlocked().Value())
                seeds.push_back(static_cast<int>(id));
        }
        break;
    case QuestSubject::Area: {
        const AreaType reached = _areas.GetAreaType(_progress.GetHighestUnlockedChapter(GameMode::Normal));
        for (const AreaType area : _areas.GetAreasUntil(_areas.GetPreviousArea(reached)))
            seeds.push_back(static_cast<int>(area));
        break;
    }
    case QuestSubject::HardChapter: {
        const int latest = _progress.GetHighestUnlockedChapter(GameMode::Hard);
        // With the latest at 5, the latest-chapter goal gets 5 and the other one draws from 1 to
        // 4. At 1 there is no earlier chapter, so both get 1.
        if (goal == QuestGoalType::FinishRunInLatestHardModeChapter || latest == 1)
            return {latest};
        for (int chapter = 1; chapter < latest; ++chapter)
            seeds.push_back(chapter);
        break;
    }
    }
    return seeds;
}

std::vector<int> QuestChooserModel::DiscoveredWeapons(bool commonOnly) const {
    std::vector<int> weapons;
    for (const auto& [id, isDiscovered] : _collection.IsDiscoveredByWeaponId()) {
        // Common means neither tied to a hero nor an evolution.
        const bool isCommon = !_collection.HeroWeaponsToHeroId().ContainsKey(id) &&
                              _powerUps.GetWeaponConfig(id).WeaponType != WeaponType::Evolution;
        if (isDiscovered->Value() && (isCommon || !commonOnly))
            weapons.push_back(static_cast<int>(id));
    }
    return weapons;
}

} // namespace brackwold
