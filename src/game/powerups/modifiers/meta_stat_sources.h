#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IBattlePassPersistence;
class ICollectionPersistence;
class IEffectStatModel;
class IEquipmentModel;
class IHeroFeatureModel;
class IHeroModel;
class IJewelsModel;
class ILogger;
class ILoginStreakModel;
class StatModifierPoolBase;
struct BattlePassConfig;
struct HeroPromotionConfig;
struct PowerUpsConfig;
struct WeaponData;
struct WeaponsmithUpgradeOption;

/// All that the player has earned outside a run, as modifiers and unique effects for a pool. Keep it as a member.
class MetaStatSources {
public:
    explicit MetaStatSources(StatModifierPoolBase& pool) : _pool(pool) {}

    /// In a playground, hero weapons that have a forge can evolve without it.
    void AddAll(const IHeroModel& hero, bool isPlayground);

private:
    void CreateLoginStreakModifiers();
    void CreateTalentModifiers();
    void CreateBattlePassModifiers();
    void CreateEquipmentModifiers();
    void CreateHeroModifiers(const IHeroModel& playedHero);
    void AddHeroBonuses(const IHeroModel& hero);
    void CreateJewelModifiers();
    void CreateForgeModifiers(bool isPlayground);
    void AddForgeOption(const WeaponData& weapon, const WeaponsmithUpgradeOption& option, int level);

    StatModifierPoolBase& _pool;
    const PowerUpsConfig& _powerUpsConfig = Inject();
    const HeroPromotionConfig& _promotionConfig = Inject();
    const BattlePassConfig& _battlePassConfig = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    ICollectionPersistence& _collection = Inject();
    IHeroFeatureModel& _heroes = Inject();
    ILoginStreakModel& _loginStreak = Inject();
    IJewelsModel& _jewels = Inject();
    IEquipmentModel& _equipment = Inject();
    std::vector<IEffectStatModel*> _talents = InjectAll();
    ILogger& _logger = Inject();
};

} // namespace brackwold
