#pragma once

#include "game/economy/item_dto.h"
#include "game/economy/transaction_source.h"
#include "game/services/ads/ad_placement.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

enum class GameMode;
enum class QuestType;
enum class ShopType;

/// The store's side of a purchase for real money.
struct PurchasedProduct {
    std::string StoreId;
    std::string TransactionId;
    bool IsRestored = false;
};

/// One side of a transaction as an argument: a single item or a list.
struct TransactionItems {
    TransactionItems(const ItemDto& item) : List{item} {}
    TransactionItems(ItemList items) : List(std::move(items)) {}
    TransactionItems(std::initializer_list<ItemDto> items) : List(items) {}

    ItemList List;
};

/// One change of the player's holdings: why it happens, what is paid and what is granted. Each kind has its factory.
///
/// A purchase that changes more than holdings carries the rest as consequences, so that it is one step for everyone
/// who listens: `Process` pays, grants, makes each consequence and only then publishes.
///
///     _transactions.Process(TransactionData::HeroUpgrade(price).With([this] { RaiseLevel(); }));
struct TransactionData {
    using Items = const TransactionItems&;
    /// A write by the owner of the value that it changes (a level, a rank, an unlock): the owner stays its one writer.
    using Consequence = std::function<void()>;

    TransactionSource Source{};
    ItemList Payment;
    ItemList Payout;
    std::optional<PurchasedProduct> IapProduct;
    std::optional<brackwold::AdPlacement> AdPlacement;
    /// Made in order, after the payout. The published transaction has none left.
    std::vector<Consequence> Consequences;

    bool IsNonRestoredIapPurchase() const;
    /// Adds a consequence.
    TransactionData With(Consequence consequence) &&;

    static TransactionData Receive(Items payout, TransactionSource source);
    static TransactionData Pay(Items payment, TransactionSource source);
    static TransactionData PayAndReceive(Items payment, Items payout, TransactionSource source);

    static TransactionData Iap(Items payout, PurchasedProduct product);
    static TransactionData RewardedAd(Items payout, brackwold::AdPlacement placement);
    static TransactionData NoAds(Items payout, brackwold::AdPlacement placement);
    static TransactionData QuestClaimReward(Items payout, QuestType questType);
    /// Throws for a mode that has no entry price.
    static TransactionData PlayLevel(Items payment, GameMode gameMode);
    static TransactionData BuyScrollsPack(Items payment, Items payout, ShopType shop);
    static TransactionData BuyHeroPack(Items payment, Items payout, ShopType shop);
    /// The type is the name of a chest or another draw, as in "SilverChest". Throws for any other.
    static TransactionData OpenGacha(Items payment, Items payout, std::string_view type);

    static TransactionData ReprocessedIap(Items payout);
    static TransactionData EquipmentDismantleRefund(Items payout);
    static TransactionData LoadOutTransferEquipmentLevelsRefundChange(Items payout);
    static TransactionData ChapterOneTimeReward(Items payout);
    static TransactionData RateUs(Items payout);
    static TransactionData CollectionUncoveredReward(Items payout);
    static TransactionData CollectionBountyReward(Items payout);
    static TransactionData BattlePassFreeReward(Items payout);
    static TransactionData BattlePassPremiumReward(Items payout);
    static TransactionData BattlePassCompletedReward(Items payout);
    static TransactionData PlayRefund(Items payout);
    static TransactionData LoginStreakReward(Items payout);
    static TransactionData GuildBattlePassGift(Items payout);
    static TransactionData GuildDonationHelp(Items payout);
    static TransactionData EndlessTreasureRoad(Items payout);
    static TransactionData AdventurePass(Items payout);
    static TransactionData AdventureChest(Items payout);
    static TransactionData EventLuckyWheelSpinBonus(Items payout);
    static TransactionData MegaLuckyWheelSpinBonus(Items payout);
    static TransactionData HeroUnlock(Items payout);
    static TransactionData OfferRoad(Items payout);
    static TransactionData GuildEventReward(Items payout);
    static TransactionData CollectLoyaltyReward(Items payout);
    static TransactionData GrowthFundChapterReward(Items payout);
    static TransactionData NewYearsBoostChapterReward(Items payout);
    static TransactionData EarlyLoginStreakReward(Items payout);
    static TransactionData OfferListPurchaseBonus(Items payout);

    static TransactionData Revive(Items payment);
    static TransactionData EquipmentUpgrade(Items payment);
    static TransactionData LoadOutTransferEquipmentLevels(Items payment);
    static TransactionData HeroUpgrade(Items payment);
    static TransactionData HeroCoreSkillUpgrade(Items payment);
    static TransactionData HeroPromotionUpgrade(Items payment);
    static TransactionData LoginStreakRestore(Items payment);
    static TransactionData ReshuffleForGems(Items payment);
    static TransactionData CreateGuild(Items payment);
    static TransactionData UpgradeTalent(Items payment);

    static TransactionData Igp(Items payment, Items payout);
    static TransactionData TimeLimitedEventReward(Items payment, Items payout);
    static TransactionData BuyMissingResources(Items payment, Items payout);
    static TransactionData HeroReset(Items payment, Items payout);
    static TransactionData BuyJewels(Items payment, Items payout);
    static TransactionData EnergyRefill(Items payment, Items payout);
    static TransactionData HeroUnlock(Items payment, Items payout);
    static TransactionData BattlePointsLevelReward(Items payment, Items payout);
    static TransactionData LuckyDraw(Items payment, Items payout);
    static TransactionData JewelMerge(Items payment, Items payout);
    static TransactionData EquipmentFuseRefund(Items payment, Items payout);
    static TransactionData EquipmentExchangeRefund(Items payment, Items payout);
    static TransactionData EventLuckyWheel(Items payment, Items payout);
    static TransactionData MegaLuckyWheel(Items payment, Items payout);
};

} // namespace brackwold
