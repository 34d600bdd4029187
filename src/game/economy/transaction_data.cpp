/*
 * Builds records that describe one change of holdings; building one pays and grants nothing. The
 * plain factories meet in PayAndReceive, where a one-sided change leaves the other list empty.
 * Factories that take a game mode, quest type, shop or draw name first turn it into a source. Iap,
 * RewardedAd and NoAds fill the record directly, because they also carry a product or an ad
 * placement.
 */
#include "game/economy/transaction_data.h"

#include "game/meta/quests/quest_type.h"
#include "game/run/game_mode.h"
#include "game/shop/shop_type.h"

#include <stdexcept>

namespace brackwold {
namespace {

TransactionSource EntrySource(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::Normal: return TransactionSource::PlayNormalLevel;
    case GameMode::Hard: return TransactionSource::PlayHardLevel;
    case GameMode::Dungeon: return TransactionSource::PlayDungeonLevel;
    case GameMode::GuildMission: return TransactionSource::PlayGuildMissionLevel;
    case GameMode::Adventure: return TransactionSource::PlayAdventureLevel;
    case GameMode::Arena: return TransactionSource::PlayArenaLevel;
    case GameMode::BossEvent: return TransactionSource::PlayBossEventLevel;
    default: throw std::out_of_range(fmt::format("gameMode: {}", gameMode));
    }
}

TransactionSource ClaimSource(QuestType questType) {
    switch (questType) {
    case QuestType::Daily: return TransactionSource::DailyQuestBattlePoints;
    case QuestType::Weekly: return TransactionSource::WeeklyQuestBattlePoints;
    case QuestType::MegaLuckyWheel: return TransactionSource::MegaLuckyWheelQuestTicketReward;
    }
    // The switch has no default, so a compiler that checks switches over enums can point out a
    // quest type without a case. A value that matches none ends up here.
    throw std::out_of_range("Unknown quest type");
}

// The match is exact and case-sensitive: "SilverChest" gives OpenSilverChest, while "silverchest"
// throws.
TransactionSource GachaSource(std::string_view type) {
    if (type == "GoldenChest")
        return TransactionSource::OpenGoldenChest;
    if (type == "SilverChest")
        return TransactionSource::OpenSilverChest;
    if (type == "JewelGacha1")
        return TransactionSource::JewelGacha1;
    if (type == "HeroCardsGacha1")
        return TransactionSource::HeroCardsGacha1;
    throw std::out_of_range(fmt::format("TransactionSource not setup: {}", type));
}

} // namespace

// A purchase with no product attached counts as not restored, so the answer is true. A product
// marked as restored, or any other source, makes it false.
bool TransactionData::IsNonRestoredIapPurchase() const {
    return Source == TransactionSource::IapPurchase && !(IapProduct && IapProduct->IsRestored);
}

TransactionData TransactionData::Receive(Items payout, TransactionSource source) {
    return PayAndReceive(ItemList(), payout, source);
}

TransactionData TransactionData::Pay(Items payment, TransactionSource source) {
    return PayAndReceive(payment, ItemList(), source);
}

// The values go in by field order. Payment and Payout have the same type, so swapping those two
// fields in the struct would still compile and turn prices into grants.
TransactionData TransactionData::PayAndReceive(Items payment, Items payout, TransactionSource source) {
    return {source, payment.List, payout.List, {}, {}, {}};
}

// Callable only on a temporary or a moved record, which it passes on by move so that calls chain.
// Order is kept: With(a).With(b) runs a, then b.
TransactionData TransactionData::With(Consequence consequence) && {
    Consequences.push_back(std::move(consequence));
    return std::move(*this);
}

TransactionData TransactionData::Iap(Items payout, PurchasedProduct product) {
    return {TransactionSource::IapPurchase, {}, payout.List, std::move(product), {}};
}

TransactionData TransactionData::RewardedAd(Items payout, brackwold::AdPlacement placement) {
    return {TransactionSource::RewardedAd, {}, payout.List, {}, placement};
}

TransactionData TransactionData::NoAds(Items payout, brackwold::AdPlacement placement) {
    return {TransactionSource::NoAds, {}, payout.List, {}, placement};
}

TransactionData TransactionData::QuestClaimReward(Items payout, QuestType questType) {
    return Receive(payout, ClaimSource(questType));
}

// The source is looked up before the record is built, so a mode without an entry throws and leaves
// nothing to process.
TransactionData TransactionData::PlayLevel(Items payment, GameMode gameMode) {
    return Pay(payment, EntrySource(gameMode));
}

TransactionData TransactionData::BuyScrollsPack(Items payment, Items payout, ShopType shop) {
    // Only GuildShop is told apart; any other shop gets the ordinary source.
    const bool isGuild = shop == ShopType::GuildShop;
    return PayAndReceive(payment, payout,
                         isGuild ? TransactionSource::GuildBuyScrollsPack : TransactionSource::BuyScrollsPack);
}

TransactionData TransactionData::BuyHeroPack(Items payment, Items payout, ShopType shop) {
    const bool isGuild = shop == ShopType::GuildShop;
    return PayAndReceive(payment, payout, isGuild ? TransactionSource::GuildHeroPack : TransactionSource::HeroPack);
}

TransactionData TransactionData::OpenGacha(Items payment, Items payout, std::string_view type) {
    return PayAndReceive(payment, payout, GachaSource(type));
}

} // namespace brackwold
