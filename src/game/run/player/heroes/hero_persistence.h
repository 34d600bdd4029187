/*
 * Wraps a hero's record in reactive properties, so a change to a level or to the shards lands in
 * the record without a separate step. One class writes into a record owned elsewhere, the other
 * brings its own copy, and both are used through IHeroPersistence.
 */
#pragma once

#include "game/run/player/heroes/hero_pool_savegame.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

/// A hero's progress, written straight into a record that must outlive it.
class HeroPersistence : public IHeroPersistence {
public:
    explicit HeroPersistence(HeroSavegame& savegame) : _savegame(savegame) {}

    HeroId Id() const override { return _savegame.Id; }
    ReactiveProperty<int>& Level() override { return _level; }
    ReactiveProperty<int>& PromotionLevel() override { return _promotionLevel; }
    ReactiveProperty<int>& Rank() override { return _rank; }
    ReactiveProperty<std::int64_t>& Shards() override { return _shards; }
    ReactiveProperty<int>& GetSkillLevel(int unlockLevel) override;
    bool IsUnlocked() const override { return _level.Value() > 0; }
    void ResetHero() override;

private:
    // Declared first because the wrappers below bind to its fields as they are initialised.
    HeroSavegame& _savegame;
    ReactivePropertyWrapper<int> _level{_savegame.Level};
    ReactivePropertyWrapper<int> _promotionLevel{_savegame.PromotionLevel};
    ReactivePropertyWrapper<int> _rank{_savegame.Rank};
    ReactivePropertyWrapper<std::int64_t> _shards{_savegame.Shards};
    OrderedDictionary<int, ReactiveProperty<int>> _skillLevels;
};

/// A hero's progress over a record of its own, which is never saved.
class HeroPersistenceSnapshot final : private HeroSavegame, public HeroPersistence {
public:
    // The private base comes first in the class, so the record is already built when
    // HeroPersistence binds to it.
    explicit HeroPersistenceSnapshot(HeroSavegame values)
        : HeroSavegame(std::move(values)), HeroPersistence(static_cast<HeroSavegame&>(*this)) {}
};

} // namespace brackwold
