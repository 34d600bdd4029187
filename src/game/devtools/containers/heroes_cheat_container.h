#pragma once

#include "game/devtools/cheat_container.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class IHeroFeatureModel;
class IHeroModel;
class IHeroPoolPersistence;
class ILogger;
struct HeroPromotionConfig;

/// The heroes: the final level, rank, promotion and skill levels for one hero or all of them, for nothing, and every
/// hero's shards as a number to edit.
class HeroesCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Heroes";

    HeroesCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    void MaxLevelSelectedHero();
    void MaxLevelAllHeroes();
    void MaxOut(const IHeroModel& hero);
    void AddShardsForEveryHero();
    void RemoveAllShards();

    ILogger& _logger = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IHeroPoolPersistence& _pool = Inject();
    const HeroPromotionConfig& _promotion = Inject();
    HeroId _heroId = HeroId::Knight;
};

} // namespace brackwold
