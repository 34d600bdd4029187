/*
 * Ties each named kind of transaction to one fixed source, so that callers pass only items. The
 * kinds fall into three groups by signature: those that only grant go through Receive, those that
 * only charge go through Pay, and those that do both go through PayAndReceive. Items are passed on
 * unchecked, and an empty list is accepted here; the actual change happens when the record is
 * processed. None of these kinds carries a store product or an ad placement.
 */
#include "game/economy/transaction_data.h"

// The factories that only fix the source.
namespace brackwold {

// The separate source matters: IsNonRestoredIapPurchase looks for IapPurchase and so is false
// here. With no product attached, Process grants the payout without touching the purchase records.
TransactionData TransactionData::ReprocessedIap(Items payout) {
    return Receive(payout, TransactionSource::ReprocessedIapPurchase);
}

TransactionData TransactionData::EquipmentDismantleRefund(Items payout) {
    return Receive(payout, TransactionSource::EquipmentDismantleRefund);
}

// The payout-only counterpart of LoadOutTransferEquipmentLevels, which only charges. Each has its
// own source, so a listener interested in both must check for both.
TransactionData TransactionData::LoadOutTransferEquipmentLevelsRefundChange(Items payout) {
    return Receive(payout, TransactionSource::LoadOutTransferEquipmentLevelsRefundChange);
}

TransactionData TransactionData::ChapterOneTimeReward(Items payout) {
    return Receive(payout, TransactionSource::ChapterOneTimeReward);
}

TransactionData TransactionData::RateUs(Items payout) {
    return Receive(payout, TransactionSource::RateUsPanel);
}

TransactionData TransactionData::CollectionUncoveredReward(Items payout) {
    return Receive(payout, TransactionSource::CollectionUncoveredReward);
}

TransactionData TransactionData::CollectionBountyReward(Items payout) {
    return Receive(payout, TransactionSource::CollectionBountyReward);
}

TransactionData TransactionData::BattlePassFreeReward(Items payout) {
    return Receive(payout, TransactionSource::BattlePassFreeReward);
}

TransactionData TransactionData::BattlePassPremiumReward(Items payout) {
    return Receive(payout, TransactionSource::BattlePassPremiumReward);
}

TransactionData TransactionData::BattlePassCompletedReward(Items payout) {
    return Receive(payout, TransactionSource::BattlePassCompletedReward);
}

// One source serves every mode: unlike PlayLevel, this takes no mode, so the source does not tell
// which kind of level was refunded.
TransactionData TransactionData::PlayRefund(Items payout) {
    return Receive(payout, TransactionSource::PlayLevelRefundGiveUp);
}

TransactionData TransactionData::LoginStreakReward(Items payout) {
    return Receive(payout, TransactionSource::LoginStreakReward);
}

TransactionData TransactionData::GuildBattlePassGift(Items payout) {
    return Receive(payout, TransactionSource::GuildBattlePassGift);
}

TransactionData TransactionData::GuildDonationHelp(Items payout) {
    return Receive(payout, TransactionSource::GuildDonationHelp);
}

TransactionData TransactionData::EndlessTreasureRoad(Items payout) {
    return Receive(payout, TransactionSource::EndlessTreasureRoad);
}

TransactionData TransactionData::AdventurePass(Items payout) {
    return Receive(payout, TransactionSource::AdventurePass);
}

TransactionData TransactionData::AdventureChest(Items payout) {
    return Receive(payout, TransactionSource::AdventureChest);
}

TransactionData TransactionData::EventLuckyWheelSpinBonus(Items payout) {
    return Receive(payout, TransactionSource::EventLuckyWheelSpinBonus);
}

// The sources of this wheel carry an Event prefix that the factory names lack, here and in
// MegaLuckyWheel. The ticket reward for its quests has a third source, chosen in QuestClaimReward.
TransactionData TransactionData::MegaLuckyWheelSpinBonus(Items payout) {
    return Receive(payout, TransactionSource::EventMegaLuckyWheelSpinBonus);
}

// Gives the same record as the two-argument overload with an empty payment. A listener has to look
// at Payment to tell a free unlock from a paid one.
TransactionData TransactionData::HeroUnlock(Items payout) {
    return Receive(payout, TransactionSource::HeroUnlock);
}

TransactionData TransactionData::OfferRoad(Items payout) {
    return Receive(payout, TransactionSource::OfferRoad);
}

TransactionData TransactionData::GuildEventReward(Items payout) {
    return Receive(payout, TransactionSource::GuildEventReward);
}

TransactionData TransactionData::CollectLoyaltyReward(Items payout) {
    return Receive(payout, TransactionSource::CollectLoyaltyReward);
}

// The record does not say which chapter was rewarded. A caller that must mark the chapter as
// claimed can do so in a consequence, within the same step.
TransactionData TransactionData::GrowthFundChapterReward(Items payout) {
    return Receive(payout, TransactionSource::GrowthFund);
}

TransactionData TransactionData::NewYearsBoostChapterReward(Items payout) {
    return Receive(payout, TransactionSource::NewYearsBoost);
}

TransactionData TransactionData::EarlyLoginStreakReward(Items payout) {
    return Receive(payout, TransactionSource::EarlyLoginStreak);
}

TransactionData TransactionData::OfferListPurchaseBonus(Items payout) {
    return Receive(payout, TransactionSource::OfferListPurchaseBonus);
}

// From here on the kinds only charge, and Payout stays empty. What the payment buys is not in the
// record unless the caller attaches it through With.
TransactionData TransactionData::Revive(Items payment) {
    return Pay(payment, TransactionSource::Revive);
}

TransactionData TransactionData::EquipmentUpgrade(Items payment) {
    return Pay(payment, TransactionSource::EquipmentUpgrade);
}

TransactionData TransactionData::LoadOutTransferEquipmentLevels(Items payment) {
    return Pay(payment, TransactionSource::LoadOutTransferEquipmentLevels);
}

// For a price of one item, Payment has one entry and Payout none. The new level has to come from a
// consequence, which runs after the payment.
TransactionData TransactionData::HeroUpgrade(Items payment) {
    return Pay(payment, TransactionSource::HeroUpgrade);
}

TransactionData TransactionData::HeroCoreSkillUpgrade(Items payment) {
    return Pay(payment, TransactionSource::HeroCoreSkillUpgrade);
}

// The source lacks the Hero of the factory's name, which matters when searching for its uses.
TransactionData TransactionData::HeroPromotionUpgrade(Items payment) {
    return Pay(payment, TransactionSource::PromotionUpgrade);
}

TransactionData TransactionData::LoginStreakRestore(Items payment) {
    return Pay(payment, TransactionSource::LoginStreakRestore);
}

TransactionData TransactionData::ReshuffleForGems(Items payment) {
    return Pay(payment, TransactionSource::ReshuffleForGems);
}

TransactionData TransactionData::CreateGuild(Items payment) {
    return Pay(payment, TransactionSource::CreateGuild);
}

TransactionData TransactionData::UpgradeTalent(Items payment) {
    return Pay(payment, TransactionSource::UpgradeTalent);
}

// From here on both sides are given. They have the same type, so swapped arguments still compile:
// the payment comes first.
TransactionData TransactionData::Igp(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::ShopIgpPurchase);
}

TransactionData TransactionData::TimeLimitedEventReward(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::TimeLimitedEventReward);
}

TransactionData TransactionData::BuyMissingResources(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::BuyMissingResources);
}

TransactionData TransactionData::HeroReset(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::HeroReset);
}

// There is no shop parameter to choose by, as BuyHeroPack has, so the guild source is used
// whatever the caller.
TransactionData TransactionData::BuyJewels(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::GuildJewelPack);
}

TransactionData TransactionData::EnergyRefill(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::EnergyRefill);
}

TransactionData TransactionData::HeroUnlock(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::HeroUnlock);
}

TransactionData TransactionData::BattlePointsLevelReward(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::BattlePointsLevelReward);
}

TransactionData TransactionData::LuckyDraw(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::LuckyDraw);
}

TransactionData TransactionData::JewelMerge(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::JewelMerge);
}

// Unlike EquipmentDismantleRefund, this takes a payment too, so what is given up and what comes
// back travel in one record.
TransactionData TransactionData::EquipmentFuseRefund(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::EquipmentFuseRefund);
}

TransactionData TransactionData::EquipmentExchangeRefund(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::EquipmentExchangeRefund);
}

TransactionData TransactionData::EventLuckyWheel(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::EventLuckyWheel);
}

TransactionData TransactionData::MegaLuckyWheel(Items payment, Items payout) {
    return PayAndReceive(payment, payout, TransactionSource::EventMegaLuckyWheel);
}

} // namespace brackwold
