#pragma once

#include "game/meta/gacha/abstract_gacha_model.h"

namespace brackwold {

class IChestRewardTrigger;
class IJewelsModel;
struct JewelsConfig;

/// The jewel chest, bought with dust or gems: each roll is a jewel's level, a second draw decides whether the jewel
/// is of a unique kind, and a third which kind. It has no ad claim.
class JewelGachaModel final : public AbstractGachaModel<JewelGachaData, IJewelGachaModel> {
public:
    using Factory = IJewelGachaModelFactory;

    explicit JewelGachaModel(const JewelGachaData& data);

    bool EnableItemRewardViewFlipBehaviour() const override { return false; }
    ChestVisualType GetChestVisualType(bool) const override { return ChestVisualType::Iron; }

private:
    bool CollapseCurrenciesAndTokensInPayout() const override { return true; }
    void OnBought(const ItemList& items, int amount) override;
    void OnBoughtWithAds(const ItemList& items) override;
    ItemList GenerateRandomPayout(int amount) override;
    AdPlacement GetAdPlacement() const override;
    int MultipleBuyAmount() const override { return 10; }
    std::string_view OpenTerm() const override { return "craft"; }

    IChestRewardTrigger& _chestRewardTrigger = Inject();
    const JewelsConfig& _jewelsConfig = Inject();
    IJewelsModel& _jewels = Inject();
};

} // namespace brackwold
