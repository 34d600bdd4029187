#pragma once

#include "base/inject/inject.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"

#include <map>
#include <memory>

namespace brackwold {

class ITimeProvider;
struct IapSavegame;

/// Keeps each timed offer's course in the purchase records. A record is made by the first write alone.
class TimeLimitedOfferPersistence final : public ITimeLimitedOfferPersistence {
public:
    DateTimeOffset GetStartTime(int iapId) const override;
    ReactiveProperty<ProgressionOfferState>& GetStateProperty(int iapId) override;
    void StartFromNow(int iapId) override;

private:
    ProgressionOfferSavegame& GetSavegame(int iapId);

    IapSavegame& _iapSavegame = Inject();
    ITimeProvider& _timeProvider = Inject();
    std::map<int, std::unique_ptr<ReactiveProperty<ProgressionOfferState>>> _iapIdToState;
};

} // namespace brackwold
