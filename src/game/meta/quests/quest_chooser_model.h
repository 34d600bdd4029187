#pragma once

#include "base/inject/inject.h"
#include "game/meta/quests/quest_config.h"
#include "game/meta/quests/quest_savegame.h"

namespace brackwold {

class ICollectionModel;
class IHeroFeatureModel;
class IProgressPersistence;
class IRandom;
class QuestValidationModel;
struct AreaConfig;
struct PowerUpsConfig;

/// Draws the quests of a new batch, and for each the weapon, hero, area or chapter that it names.
class QuestChooserModel {
public:
    /// Shorter than configured when too few quests are in the player's reach.
    std::vector<QuestSavegame> GenerateNewBatch(QuestType type);

private:
    std::vector<int> SeedsFor(QuestGoalType goal) const;
    std::vector<int> DiscoveredWeapons(bool commonOnly) const;

    const AreaConfig& _areas = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const QuestConfig& _config = Inject();
    ICollectionModel& _collection = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IProgressPersistence& _progress = Inject();
    IRandom& _random = Inject();
    QuestValidationModel& _validation = Inject();
};

} // namespace brackwold
