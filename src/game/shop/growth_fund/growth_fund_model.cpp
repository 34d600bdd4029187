/*
 * Finds the growth fund's offer in the shop and derives from stored claims and chapter progress
 * which rewards are open. A claim passes from Claim through the transaction processor to
 * RecordClaim, which stores the chapter and recomputes the unclaimed flag. That flag and the
 * purchased and visited flags feed the notification. The constructor must find an offer, since the
 * price, store id and range getters use it unchecked.
 */
#include "game/shop/growth_fund/growth_fund_model.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/growth_fund/i_growth_fund_persistence.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

GrowthFundModel::GrowthFundModel() {
    // With several offers of this type the first one is used.
    if (const IShopModel::Models* offers = _shop.OffersByType().Find(IapType::GrowthFund); offers && !offers->empty())
        _growthFundIap = offers->front();
    if (!_growthFundIap)
        throw std::runtime_error("no growth fund IAP found in iap catalogue!");
    _progress.Normal().CurrentChapter().Subscribe([this] { UpdateHasUnclaimedRewards(); }).AddTo(_disposer);
    // The unclaimed flag ignores the purchase, so it is combined with it here: unbought with an
    // open reward and a visited bubble gives false, while an unvisited bubble gives true whatever
    // the other two are.
    CombineLatest([](bool bought, bool unclaimed, bool visited) { return (bought && unclaimed) || !visited; },
                  _persistence.IsGrowthFundPurchased(), _hasUnclaimedRewards,
                  _persistence.HasVisitedInitialBubbleNotification())
        .Subscribe([this](bool notify) { _hasNotification.Set(notify); })
        .AddTo(_disposer);
}

const ReactiveProperty<bool>& GrowthFundModel::IsPurchased() const {
    return _persistence.IsGrowthFundPurchased();
}

const ReactiveCollection<int>& GrowthFundModel::GrowthFundChapterRewardsClaimed() const {
    return _persistence.GrowthFundChapterRewardsClaimed();
}

const ReactiveProperty<bool>& GrowthFundModel::IsInChapterRange() const {
    return _growthFundIap->UnlockConditionReached();
}

const ReactiveProperty<std::string>& GrowthFundModel::PriceString() const {
    return _growthFundIap->PriceString();
}

const std::string& GrowthFundModel::StoreId() const {
    return _growthFundIap->Definition().StoreId();
}

// A claim is identified by its chapter alone, so two rewards listed for one chapter would both
// count as claimed after either.
bool GrowthFundModel::HasRewardBeenClaimed(const GrowthFundRewardData& reward) const {
    return std::ranges::find(_persistence.GrowthFundChapterRewardsClaimed(), reward.Chapter) !=
           _persistence.GrowthFundChapterRewardsClaimed().end();
}

// Does not look at the purchase; Claim checks that itself. With chapter 5 as the highest unlocked,
// an unclaimed reward for 5 passes and one for 6 does not.
bool GrowthFundModel::CanClaim(const GrowthFundRewardData& reward) const {
    // Reaching the chapter is enough: it need not be beaten.
    return HighestUnlockedChapter() >= reward.Chapter && !HasRewardBeenClaimed(reward);
}

void GrowthFundModel::Claim(const GrowthFundRewardData& reward) {
    if (!IsPurchased().Value() || !CanClaim(reward))
        return;
    // Must come before Process: the consequence carries no argument, and RecordClaim reads the
    // chapter from this field.
    SetCurrentRewardClaimChapter(reward.Chapter);
    const ItemDto gems{.Id = _catalog.GetCurrencyId(_config.RewardCurrencyType), .Amount = reward.RewardAmount};
    _transactions.Process(TransactionData::GrowthFundChapterReward(gems).With([this] { RecordClaim(); }));
}

void GrowthFundModel::VisitBubbleNotification() {
    if (!_persistence.HasVisitedInitialBubbleNotification().Value())
        _persistence.HasVisitedInitialBubbleNotification().Set(true);
}

int GrowthFundModel::HighestUnlockedChapter() const {
    return _progress.GetHighestUnlockedChapter(GameMode::Normal);
}

void GrowthFundModel::RecordClaim() {
    // Chapters count from 1 here, and 0 means that no claim is pending.
    if (_currentRewardClaimChapter < 1) {
        _logger.LogRelease("GrowthFundModel: received GrowthFund transaction without a chapter!");
        return;
    }
    // The exchange clears the pending chapter as it is stored, so a second call without a new
    // chapter ends in the log branch instead of adding the chapter twice.
    _persistence.GrowthFundChapterRewardsClaimed().Add(std::exchange(_currentRewardClaimChapter, 0));
    // A claim does not change the current chapter, so the subscription made in the constructor
    // would not refresh the flag.
    UpdateHasUnclaimedRewards();
}

void GrowthFundModel::UpdateHasUnclaimedRewards() {
    _hasUnclaimedRewards.Set(std::ranges::any_of(
        _config.RewardData, [this](const GrowthFundRewardData& reward) { return CanClaim(reward); }));
}

} // namespace brackwold
