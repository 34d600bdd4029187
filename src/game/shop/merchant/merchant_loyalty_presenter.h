#pragma once

#include "base/inject/inject.h"
#include "game/shop/merchant/merchant_config.h"

#include <vector>

namespace brackwold {

class GenericRewardBuilder;
class IMerchantModel;
class IMerchantPersistence;
class ITransactionProcessor;
class ItemCatalog;
class MerchantLoyaltyRewardView;
class MerchantLoyaltyView;
class RewardsReceivedPanelTrigger;
struct EffectsConfig;
struct JewelsConfig;
template <class T>
class IViewPool;

/// One bonus of the track. It claims once the loyalty level has reached its points, and only then; the claim is
/// recorded before the reward is paid.
class MerchantLoyaltyRewardPresenter final : public ISetup {
public:
    MerchantLoyaltyRewardPresenter(MerchantLoyaltyRewardView& view, const LoyaltyBonus& bonus, IDisposer& disposer);
    void Setup() override;

    bool IsClaimed() const;
    bool IsClaimable() const;

private:
    void UpdateView();
    void ClaimReward();

    MerchantLoyaltyRewardView& _view;
    const LoyaltyBonus& _bonus;
    IDisposer& _disposer;
    IMerchantPersistence& _persistence = Inject();
    ITransactionProcessor& _transactions = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IMerchantModel& _model = Inject();
    const JewelsConfig& _jewels = Inject();
    const EffectsConfig& _effects = Inject();
    const ItemCatalog& _catalog = Inject();
    const GenericRewardBuilder& _rewards = Inject();
};

using IMerchantLoyaltyRewardPresenterFactory =
    IFactory<MerchantLoyaltyRewardPresenter&, MerchantLoyaltyRewardView&, const LoyaltyBonus&, IDisposer&>;

/// The loyalty track: a view for each bonus, the level and the slider up to the bonus reached last, and a scroll to
/// the bonus that matters most. Its refresh waits a frame after the last of several quick changes, so that every
/// bonus has shown its own state first.
class MerchantLoyaltyPresenter final : public ISetup {
public:
    MerchantLoyaltyPresenter(MerchantLoyaltyView& view, IDisposer& disposer);
    void Setup() override;

private:
    void RefreshLevel();

    MerchantLoyaltyView& _view;
    IDisposer& _disposer;
    IViewPool<MerchantLoyaltyRewardView>& _pool = Inject();
    IMerchantLoyaltyRewardPresenterFactory& _bonuses = Inject();
    const MerchantConfig& _config = Inject();
    IMerchantModel& _model = Inject();
    std::vector<MerchantLoyaltyRewardView*> _merchantLoyaltyRewardViews;
    bool _refreshQueued = false;
};

using IMerchantLoyaltyPresenterFactory = IFactory<MerchantLoyaltyPresenter&, MerchantLoyaltyView&, IDisposer&>;

} // namespace brackwold
