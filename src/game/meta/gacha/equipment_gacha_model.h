#pragma once

#include "game/meta/gacha/abstract_gacha_model.h"

namespace brackwold {

class IChestRewardTrigger;
class IEquipmentModel;
class IFlagsPersistence;
class IGameEventsModel;
class ILogger;
class ITutorialModel;

/// The silver and golden chests: each roll is a rarity, and becomes one piece of that rarity among those that the
/// player may still get. The only chests with a free claim by ad. A paid opening teaches the chest lesson for good.
class EquipmentGachaModel final : public AbstractGachaModel<EquipmentGachaData, IEquipmentGachaModel> {
public:
    using Factory = IEquipmentGachaModelFactory;

    explicit EquipmentGachaModel(const EquipmentGachaData& data);

    bool EnableItemRewardViewFlipBehaviour() const override { return false; }
    ChestVisualType GetChestVisualType(bool isEmpty) const override;

private:
    bool CollapseCurrenciesAndTokensInPayout() const override { return true; }
    void OnBought(const ItemList& items, int amount) override;
    void OnBoughtWithAds(const ItemList& items) override;
    ItemList GenerateRandomPayout(int amount) override;
    AdPlacement GetAdPlacement() const override { return AdPlacement::DailyFreeEquipmentChest; }
    int MultipleBuyAmount() const override { return 10; }

    IEquipmentModel& _equipment = Inject();
    IGameEventsModel& _gameEventsModel = Inject();
    ITutorialModel& _tutorialModel = Inject();
    IFlagsPersistence& _flagsPersistence = Inject();
    IChestRewardTrigger& _chestRewardTrigger = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
