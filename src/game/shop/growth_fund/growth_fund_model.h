/*
 * Joins the fund's stored state, its reward list, the shop's offer and the normal-mode progress
 * behind one interface. Purchase and claims stay in the persistence, while this class keeps
 * derived flags and the chapter of a pending claim.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"

namespace brackwold {

class IDisposer;
class ItemCatalog;
class IGrowthFundPersistence;
class IIapPackageModel;
class ILogger;
class IProgressPersistence;
class IShopModel;
class ITransactionProcessor;

/// The fund follows normal mode alone and names absolute chapters; it has no window and no state. A claim is one
/// transaction of the growth fund's source whose consequence records the chapter.
class GrowthFundModel final : public IGrowthFundModel {
public:
    // Throws when the shop has no growth-fund offer. The injected members are initialised before
    // the constructor's body runs, so it can already use them.
    GrowthFundModel();

    const ReactiveProperty<bool>& IsPurchased() const override;
    const ReactiveCollection<int>& GrowthFundChapterRewardsClaimed() const override;
    const ReactiveProperty<bool>& IsInChapterRange() const override;
    const ReactiveProperty<bool>& HasUnclaimedRewards() const override { return _hasUnclaimedRewards; }
    const ReactiveProperty<bool>& HasNotification() const override { return _hasNotification; }
    const ReactiveProperty<std::string>& PriceString() const override;
    const std::string& StoreId() const override;
    bool HasRewardBeenClaimed(const GrowthFundRewardData& reward) const override;
    bool CanClaim(const GrowthFundRewardData& reward) const override;
    void SetCurrentRewardClaimChapter(int chapter) override { _currentRewardClaimChapter = chapter; }
    void Claim(const GrowthFundRewardData& reward) override;
    void VisitBubbleNotification() override;
    int HighestUnlockedChapter() const override;

private:
    // Runs as the consequence of a claim's transaction and expects the chapter to be set
    // beforehand.
    void RecordClaim();
    void UpdateHasUnclaimedRewards();

    IGrowthFundPersistence& _persistence = Inject();
    IProgressPersistence& _progress = Inject();
    const GrowthFundConfig& _config = Inject();
    IShopModel& _shop = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    // Not null once the constructor has finished.
    IIapPackageModel* _growthFundIap = nullptr;
    // True when a listed reward is reached and unclaimed, even before the purchase.
    ReactiveProperty<bool> _hasUnclaimedRewards;
    ReactiveProperty<bool> _hasNotification;
    // Set by Claim or the public setter, and put back to 0 when RecordClaim stores it.
    int _currentRewardClaimChapter = 0;
};

} // namespace brackwold
