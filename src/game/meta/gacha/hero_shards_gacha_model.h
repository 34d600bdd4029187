#pragma once

#include "game/meta/gacha/abstract_gacha_model.h"

namespace brackwold {

class IChestRewardTrigger;
class IHeroFeatureModel;
class ILogger;
class ITutorialModel;
struct HeroShardsConfig;

/// The runic portal's draws: a purchase is a number of pulls, each of `AmountOfRewardsPerPull` entries of the loot
/// list picked by weight. A pull that would be all hero orbs has its last one replaced. While the portal's lesson
/// runs, a purchase pays the lesson's fixed shards instead, and draws nothing.
class HeroShardsGachaModel final : public AbstractGachaModel<HeroShardsGachaData, IHeroShardsGachaModel> {
public:
    using Factory = IHeroShardsGachaModelFactory;

    explicit HeroShardsGachaModel(const HeroShardsGachaData& data);

    bool EnableItemRewardViewFlipBehaviour() const override { return true; }
    ChestVisualType GetChestVisualType(bool isEmpty) const override {
        return isEmpty ? ChestVisualType::RunicPortalEmpty : ChestVisualType::RunicPortal;
    }

private:
    bool CollapseCurrenciesAndTokensInPayout() const override { return false; }
    void OnBought(const ItemList& items, int amount) override;
    void OnBoughtWithAds(const ItemList& items) override;
    ItemList GenerateRandomPayout(int amount) override;
    AdPlacement GetAdPlacement() const override;
    int MultipleBuyAmount() const override { return 5; }

    IChestRewardTrigger& _chestRewardTrigger = Inject();
    ILogger& _logger = Inject();
    ITutorialModel& _tutorialModel = Inject();
    IHeroFeatureModel& _heroFeatureModel = Inject();
    const HeroShardsConfig& _heroShardsConfig = Inject();
};

} // namespace brackwold
