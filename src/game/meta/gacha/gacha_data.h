#pragma once

#include "base/records/record.h"
#include "game/economy/item_dto.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/gacha/gacha_savegame.h"
#include "game/meta/gacha/gacha_types.h"

#include <string>
#include <vector>

namespace brackwold {

/// One chest's tuning. `T1` is its type, `T2` a weighted entry and `T3` what one roll gives: a rarity, a jewel level,
/// or an index into `ItemsLoot`. Both `Price` and `PrimaryPayment` are needed, also by a chest without keys, as they
/// name its two currencies.
template <typename T1, typename T2, typename T3>
struct GachaData {
    using Result = T3;

    T1 Type{};
    std::string NameKey;
    bool UsePrimaryCurrency = false;
    /// The keys for one chest.
    ItemDto PrimaryPayment;
    /// The gems for one chest.
    ItemDto Price;
    /// The gems for each chest of a batch bought without a discount.
    ItemDto PriceMultiple;
    /// One more chest, offered right after one was opened.
    ItemDto DiscountedOneMorePrice;
    /// A whole batch, offered right after one was opened.
    ItemDto DiscountedMultipleMorePrice;
    bool CanBeClaimedByAd = false;
    int FrequencyInHours = 24;
    bool HasPityMechanic = false;
    /// The pity payout comes at the latest on this draw, counted from the last one.
    int FrequencyInDraws = 10;
    T3 PityPayout{};
    std::vector<T2> WeightMapping;
    std::vector<ItemDto> ItemsLoot;
    RECORD(GachaData, Type, Required(NameKey), UsePrimaryCurrency, Required(PrimaryPayment), Required(Price),
           Required(PriceMultiple), Required(DiscountedOneMorePrice), Required(DiscountedMultipleMorePrice),
           CanBeClaimedByAd, FrequencyInHours, HasPityMechanic, FrequencyInDraws, PityPayout, Required(WeightMapping),
           ItemsLoot);

    /// In the player's language.
    std::string Name() const { return Translate(NameKey); }
    /// One draw from the sequence.
    const T3& GetRandomRarity(IRandom& random) const { return brackwold::GetRandomRarity(WeightMapping, random); }
};

using EquipmentGachaData = GachaData<EquipmentGachaType, GachaWeightMapping<EquipmentRarity>, EquipmentRarity>;
using JewelGachaData = GachaData<JewelGachaType, GachaWeightMapping<int>, int>;
using HeroShardsGachaData = GachaData<HeroShardsGachaType, GachaWeightMapping<int>, int>;

/// Every chest, in the order in which the shop files them: `config/meta/gacha.json`.
struct GachaConfig {
    std::vector<EquipmentGachaData> EquipmentChests;
    std::vector<JewelGachaData> JewelChests;
    std::vector<HeroShardsGachaData> HeroCardChests;
    RECORD(GachaConfig, Required(EquipmentChests), Required(JewelChests), Required(HeroCardChests));
};

} // namespace brackwold
