/*
 * Joins a hero's stored progress with its tuning and offers the result as reactive properties,
 * prices and upgrade actions. Level, rank, promotion level, shards and skill levels are the
 * persistence's own properties passed through, while the limits and the Can flags are derived here
 * and kept up to date by subscriptions made in the constructor. The stat methods hand over to
 * HeroBonuses. The model works over any IHeroPersistence, be its record part of the savegame or a
 * separate copy.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"
#include "game/run/player/heroes/hero_bonuses.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGameEventsModel;
class ItemCatalog;
class ITransactionProcessor;
class ITutorialModel;

/// A hero over its stored progress. It has no state of its own.
class HeroModel final : public IHeroModel {
public:
    // Keeps a reference, so the persistence must outlive the model. Its id must be known to the
    // hero config, since _data is looked up by it.
    explicit HeroModel(IHeroPersistence& persistence);

    const CharacterData& Data() const override { return _data; }
    const ReactiveProperty<int>& Level() const override { return _persistence.Level(); }
    const ReactiveProperty<int>& Rank() const override { return _persistence.Rank(); }
    const ReactiveProperty<int>& PromotionLevel() const override { return _persistence.PromotionLevel(); }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<std::int64_t>& Shards() const override { return _persistence.Shards(); }
    const std::vector<IHeroCoreSkillModel*>& CoreSkills() const override { return _coreSkills; }
    const ReactiveProperty<int>& GetSkillLevel(int unlockLevel) const override {
        return _persistence.GetSkillLevel(unlockLevel);
    }

    // The limit that the rank bonuses give at present, which a new rank can raise; IsMaxFinalLevel
    // tests against the last rank's limit instead.
    const ReactiveProperty<int>& MaxLevel() const override { return _maxLevel; }
    const ReactiveProperty<int>& MaxSkillLevel() const override { return _maxSkillLevel; }
    // Being past the end counts as final too, so a stored level above the configured limit still
    // reads as maxed.
    bool IsMaxFinalLevel() const override { return Level().Value() >= _promotion.MaxFinalHeroLevel(); }
    bool IsMaxFinalPromotionLevel() const override {
        return PromotionLevel().Value() >= _promotion.MaxFinalPromotionLevel();
    }
    bool IsMaxFinalRank() const override { return Rank().Value() >= _promotion.MaxFinalRank(); }
    bool NextPromotionUpgradeIsRankUp() const override;

    const ReactiveProperty<bool>& CanUpgradeLevel() const override { return _canUpgradeLevel; }
    const ReactiveProperty<bool>& CanPromote() const override { return _canPromote; }
    const ReactiveProperty<bool>& CanRankUp() const override { return _canRankUp; }
    const ReactiveProperty<bool>& CanUnlock() const override { return _canUnlock; }
    const ReactiveProperty<bool>& CanUpgradeAnyCoreSkill() const override { return _canUpgradeAnyCoreSkill; }

    HeroLocalStat LocalHpStat() const override { return _bonuses.Hp(); }
    HeroLocalStat LocalDamageStat() const override { return _bonuses.Damage(); }
    HeroBonusEffects UpgradeBonusEffects() const override { return _bonuses.FromLevel(); }
    HeroBonusEffects PromotionBonusEffects() const override { return _bonuses.FromPromotion(); }
    HeroSpecificBonusEffect PromotionHeroSpecificStatBonusEffect() const override { return _bonuses.HeroSpecific(); }
    HeroRankBonusEffects RankBonusEffects() const override { return _bonuses.FromRank(); }

    HeroUpgradeCostData GetUpgradeCost(int currentLevel) const override { return _config.UpgradeCostAt(currentLevel); }
    int GetPromotionShardsCost(int currentPromotionLevel) const override {
        return _promotion.GetPromotionShardsCost(currentPromotionLevel);
    }
    // Priced at the present level, so the list is out of date once the level changes.
    ItemList GetUpgradePayment() const override;
    ItemList GetPromotionPayment() const override;
    SkillBookRefund GetSkillBookRefundAmount() const override;

    void LevelUpgrade() override;
    void PromotionUpgrade() override;
    void RankUpgrade() override;
    void SkillUpgrade(const IHeroCoreSkillModel& skill) override;
    void Unlock(const HeroPrice& payment) override;
    void Unlock() override;
    // Also puts the skill levels back to 1, while rank, promotions and shards stay.
    void ResetLevel() override { _persistence.ResetHero(); }
    void GrantLevel(int level) override;

private:
    void CreateCoreSkills();
    void WatchWhatIsAffordable();
    bool CanAffordNextLevel() const;
    bool CanAffordPromotion() const;
    ItemDto HeroItem() const;

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const HeroConfig& _config = Inject();
    const HeroPromotionConfig& _promotion = Inject();
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    IGameEventsModel& _events = Inject();
    // Looked up on use, so building a hero does not resolve the tutorial.
    Lazy<ITutorialModel> _tutorial;

    // The order of these members matters: _data reads _config and _persistence as it is
    // initialised, and _bonuses takes four of the members above it.
    IHeroPersistence& _persistence;
    const CharacterData& _data = _config.HeroesById.GetValue(_persistence.Id());
    HeroBonuses _bonuses{_persistence, _config, _promotion, _disposer};
    // Plain pointers: the skills are created in the disposer's scope and are not deleted here.
    std::vector<IHeroCoreSkillModel*> _coreSkills;
    // This and the values below mirror derived conditions and are written only by the
    // constructor's subscriptions; a value set by hand would be overwritten at the next change.
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<int> _maxLevel;
    ReactiveProperty<int> _maxSkillLevel;
    ReactiveProperty<bool> _canUpgradeLevel;
    ReactiveProperty<bool> _canPromote;
    ReactiveProperty<bool> _canRankUp;
    ReactiveProperty<bool> _canUnlock;
    ReactiveProperty<bool> _canUpgradeAnyCoreSkill;
};

} // namespace brackwold
