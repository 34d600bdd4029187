#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Why a transaction was made.
NAMED_ENUM(TransactionSource, IapPurchase, RewardedAd, NoAds, ShopIgpPurchase, Revive, EnergyRefill, DailyQuestReward,
           DailyQuestBattlePoints, WeeklyQuestReward, WeeklyQuestBattlePoints, EquipmentUpgrade, EquipmentFuseRefund,
           EquipmentDismantleRefund, EquipmentExchangeRefund, ChapterOneTimeReward, OpenSilverChest, OpenGoldenChest,
           BuyCoinPack, BuyOrbPack, BuyScrollsPack, RateUsPanel, TimeLimitedEventReward, PlayNormalLevel, PlayHardLevel,
           PlayDungeonLevel, PlayGuildMissionLevel, PlayAdventureLevel, PlayArenaLevel, HeroUnlock, HeroUpgrade,
           HeroReset, BuyMissingResources, CollectionUncoveredReward, BattlePassFreeReward, BattlePassPremiumReward,
           BattlePassCompletedReward, BattlePointsLevelReward, PlayLevelRefundGiveUp, LoginStreakRestore,
           LoginStreakReward, LoginStreakBuyDay, ReshuffleForGems, JewelGacha1, CreateGuild, GuildBattlePassGift,
           GuildGifts, GuildDonationHelp, ItemSentToInbox, RenamePlayer, CollectionBountyReward, GuildOrbPack,
           GuildBuyCoinPack, GuildBuyScrollsPack, DustPack, GuildDustPack, HeroPack, GuildHeroPack, BuyLoadOutSlot,
           LoadOutTransferEquipmentLevels, LoadOutTransferEquipmentLevelsRefundChange, OfferRoad, GuildJewelPack,
           GuildEventReward, JewelMerge, UpgradeTalent, CollectLoyaltyReward, CollectionBountyRewardsDoubled,
           CollectionUncoveredRewardsDoubled, PotionUse, PotionsInventory, AdventureTrader, AdventurePass,
           AdventureChest, GuildPotionPack, AdventureGateUnlock, AdventureShrine, WeaponSmithUpgrade, WeaponSmithSwap,
           LocalInboxClaim, PlayArenaStage, ReshuffleTalentsForGems, TalentsReset, TalentsResetFree, TalentsResetLegacy,
           LuckyDraw, PlayBossEventLevel, GrowthFund, ReprocessedIapPurchase, ClaimWebstorePurchase, EarlyLoginStreak,
           HeroCardsGacha1, PromotionUpgrade, EventLuckyWheel, HeroCoreSkillUpgrade, LevelReward,
           AdventurePassSkipLevelRewards, EventLuckyWheelSpinBonus, OfferListPurchaseBonus, EndlessTreasureRoad,
           EventMegaLuckyWheel, MegaLuckyWheelQuestReward, MegaLuckyWheelQuestTicketReward,
           EventMegaLuckyWheelSpinBonus, NewYearsBoost, JoinCommunity);

} // namespace brackwold
