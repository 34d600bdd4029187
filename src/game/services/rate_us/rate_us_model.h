/*
 * Decides when the rating question opens, and keeps its reward from the opening until it is paid.
 * Initialize subscribes to the trigger chapters; each hit marks the question pending and starts a
 * delayed wait, which ends in the panel or, once RateUsTriggered is set, in the store's review.
 * The pending mark and the held reward are kept in the flags persistence, so Initialize can take
 * up both again.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task_owner.h"
#include "game/services/rate_us/i_rate_us_model.h"

namespace brackwold {

class IDisposer;
class IFeatureUnlockedModel;
class IFlagsPersistence;
class IInAppReviewService;
class IPanelManagementService;
class IProgressPersistence;
class IRemoteConfigService;
class ISceneManagementService;
class ITransactionProcessor;
class IUnaskedPanels;

class RateUsModel final : public IRateUsModel, public IInitializable, public TaskOwner {
public:
    /// After the completion rewards, so that the chapter-complete panel comes first.
    static constexpr float DelaySeconds = 3;

    void Initialize() override;
    void SetRateUsComplete(bool value) override { _rateUsComplete = value; }
    bool RateUsReviewTriggered() const override;
    Task<> TryNativeAppReview() override;
    Task<> ShowRateUsPanel() override;
    void HoldReward(ItemList reward) override;
    // The payment's own transaction clears the held reward, so a second call finds an empty list,
    // pays nothing and returns false.
    bool PayHeldReward() override;

    /// The name under which the pace of unasked panels holds the question, and under which it contends.
    static constexpr const char* HeldAs = "RateUs";

private:
    Task<> ShowAfterDelay();
    // Called before the delay and again by ShowRateUsPanel, which is public and can be entered
    // without the delay.
    void Wait();

    IInAppReviewService& _review = Inject();
    IFlagsPersistence& _flags = Inject();
    ITransactionProcessor& _transactions = Inject();
    IPanelManagementService& _panels = Inject();
    IProgressPersistence& _progress = Inject();
    const IFeatureUnlockedModel& _announcements = Inject();
    const IRemoteConfigService& _remoteConfig = Inject();
    const ISceneManagementService& _scenes = Inject();
    IUnaskedPanels& _unasked = Inject();
    IDisposer& _disposer = Inject();
    bool _rateUsComplete = false;
};

} // namespace brackwold
