#pragma once

#include "base/inject/inject.h"
#include "game/meta/gacha/gacha_data.h"
#include "game/meta/gacha/i_gacha_reward_model.h"

namespace brackwold {

class IEquipmentGachaModel : public IGachaRewardModel, public IGachaModel<EquipmentGachaData> {};
class IJewelGachaModel : public IGachaRewardModel, public IGachaModel<JewelGachaData> {};
class IHeroShardsGachaModel : public IGachaRewardModel, public IGachaModel<HeroShardsGachaData> {};

/// Each makes a chest's model from its tuning; the model lives as long as the savegame scope.
using IEquipmentGachaModelFactory = IFactory<IEquipmentGachaModel&, const EquipmentGachaData&>;
using IJewelGachaModelFactory = IFactory<IJewelGachaModel&, const JewelGachaData&>;
using IHeroShardsGachaModelFactory = IFactory<IHeroShardsGachaModel&, const HeroShardsGachaData&>;

/// The stored records of a feature's chests, made on first use.
class IGachaPersistences {
public:
    virtual ~IGachaPersistences() = default;
    virtual IGachaPersistence& GetGachaPersistence(int type) = 0;
};

} // namespace brackwold
