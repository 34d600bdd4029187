/*
 * Edits hero progress by writing straight to the stored properties, with no cost taken. Two
 * collections work together: the feature model tells which heroes and core skills exist, and the
 * pool persistence holds the values that are written. The shard options listen to those same
 * properties, so a bulk change also reaches the numbers on display.
 */
#include "game/devtools/containers/heroes_cheat_container.h"

#include "game/app/logging/i_logger.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

namespace {

constexpr std::int64_t ShardsAdded = 1000;
/// The shard options follow the hero selection and its two actions, in the pool's order.
constexpr int FirstShardsSort = 10;

} // namespace

HeroesCheatContainer::HeroesCheatContainer() {
    DeclareValue<HeroId>("HeroId", [this] { return _heroId; }, [this](HeroId id) { _heroId = id; }, 0);
    DeclareAction("MaxLevelSelectedHero", [this] { MaxLevelSelectedHero(); }, 1);
    DeclareAction("MaxLevelAllHeroes", [this] { MaxLevelAllHeroes(); }, 2);
    // Numbers run 10, 11, 12 and so on, which leaves room for 90 heroes before the bulk actions at
    // 100.
    int sort = FirstShardsSort;
    for (const auto& [id, hero] : _pool.Heroes()) {
        // The lambdas capture the property itself, not the local name, so they stay valid after
        // this pass of the loop. The stored hero must outlive the options.
        ReactiveProperty<std::int64_t>& shards = hero->Shards();
        CheatOptionPtr option = AddProperty<std::int64_t>(
            std::string(EnumName(id)), [&shards] { return shards.Value(); },
            [&shards](std::int64_t amount) { shards.Set(amount); }, sort++);
        // Refreshes the number when shards change from elsewhere, such as by the bulk actions. The
        // container's disposer owns the subscription.
        shards.Changes().Subscribe([option] { option->NotifyValueChanged(); }).AddTo(Disposer());
    }
    DeclareAction("AddShardsForEveryHero", [this] { AddShardsForEveryHero(); }, 100);
    DeclareAction("RemoveAllShards", [this] { RemoveAllShards(); }, 101);
}

void HeroesCheatContainer::MaxLevelSelectedHero() {
    // The chosen id may be one that the feature model does not hold, so it is checked before
    // GetHero and logged if missing.
    if (!_heroes.Heroes().ContainsKey(_heroId)) {
        _logger.Error("Missing {0} in heroFeatureModel.Heroes", EnumName(_heroId));
        return;
    }
    MaxOut(_heroes.GetHero(_heroId));
}

void HeroesCheatContainer::MaxLevelAllHeroes() {
    for (const auto& [id, hero] : _heroes.Heroes())
        MaxOut(*hero);
}

// Reads the model only for its id and skills; the levels go to the persistence entry with the same
// id, which the pool must hold.
void HeroesCheatContainer::MaxOut(const IHeroModel& hero) {
    IHeroPersistence& persistence = *_pool.Heroes().GetValue(hero.Id());
    persistence.PromotionLevel().Set(_promotion.MaxFinalPromotionLevel());
    persistence.Rank().Set(_promotion.MaxFinalRank());
    persistence.Level().Set(_promotion.MaxFinalHeroLevel());
    // Skill levels are keyed by the level that unlocks the skill: skills unlocked at 5 and 10 fill
    // entries 5 and 10, both with the maximum.
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills())
        persistence.GetSkillLevel(skill->UnlockLevel()).Set(_promotion.MaxSkillLevel());
}

void HeroesCheatContainer::AddShardsForEveryHero() {
    for (const auto& [id, hero] : _pool.Heroes())
        hero->Shards().Set(hero->Shards().Value() + ShardsAdded);
}

void HeroesCheatContainer::RemoveAllShards() {
    for (const auto& [id, hero] : _pool.Heroes())
        hero->Shards().Set(0);
}

} // namespace brackwold
