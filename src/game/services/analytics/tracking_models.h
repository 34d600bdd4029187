#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IAdService;
class IAnalyticsService;
class ILevelModel;
class ITransactionProcessor;

/// Reports every completed transaction, store purchases included, but not a restored purchase.
class TransactionTrackingModel final : public IInitializable {
public:
    void Initialize() override;

private:
    const ITransactionProcessor& _transactions = Inject();
    IAnalyticsService& _analytics = Inject();
    IDisposer& _disposer = Inject();
};

/// Reports each ad watched in a run with the run's wave as it stands.
class GameplayAdsTrackingModel final : public IInitializable {
public:
    void Initialize() override;

private:
    const IAdService& _ads = Inject();
    IAnalyticsService& _analytics = Inject();
    const ILevelModel& _level = Inject();
    IDisposer& _disposer = Inject();
};

/// Reports each ad watched away from a run.
class MainScreenAdsTrackingModel final : public IInitializable {
public:
    void Initialize() override;

private:
    const IAdService& _ads = Inject();
    IAnalyticsService& _analytics = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
