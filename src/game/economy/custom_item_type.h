#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The grants that are not a plain holding.
NAMED_ENUM(CustomItemType, NoAds, RandomScroll, CommonEquipment, GreatEquipment, RareEquipment, EpicEquipment,
           LegendaryEquipment, CoinBonus, SetEpic, SetRare, CoinsWaveRewardMultiplier, BattlePass, DailyScrollType,
           ScalableHeroOrbs, ScalableRandomScroll, OfferRoadReward, SetAscended, SetLegendary, SetMythic,
           GuildOfferTeamBonus, RandomEpicArmor, RandomEpicHelmet, RandomEpicGloves, RandomEpicBoots, RandomEpicRing,
           RandomEpicAmulet, AdventureTraderItems = 27, AdventurePassLateItems, CurrentWeaponCard,
           CurrentOfferWeaponCard, ArenaPiggyBankSmall, ArenaPiggyBankMedium, OneFreeTalentsReset,
           OneFreeLegacyTalentsReset, TalentSelectionOffer, AdventurePremiumPassSkipToStage, AdventureGoldPass,
           AdventureDiamondPass, AdventureDiamondPassDiscounted, GrowthFund, TalentRolls, NoAdsTrial, TalentOffer,
           BattlePassHeroShardReward, FactionEventTicket, FactionEventPassGold, FactionEventPassPlatinum,
           FactionEventPassDiamond, EndlessTreasureRoadReward, NewYearsBoost);

} // namespace brackwold
