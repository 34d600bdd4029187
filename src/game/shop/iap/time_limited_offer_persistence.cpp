/*
 * Serves the state and start time of timed offers from the purchase records. Reads fall back to
 * defaults without adding a record, while writes go through GetSavegame, which adds one when it is
 * missing. State changes have to go through the property, since a cached property does not look at
 * the record again.
 */
#include "game/shop/iap/time_limited_offer_persistence.h"

#include "game/app/time/i_time_provider.h"
#include "game/shop/iap/iap_savegame.h"

namespace brackwold {

DateTimeOffset TimeLimitedOfferPersistence::GetStartTime(int iapId) const {
    const ProgressionOfferSavegame* record = _iapSavegame.ProgressionOffers.Find(iapId);
    return record ? record->StartTime : DateTimeOffset::MinValue();
}

ReactiveProperty<ProgressionOfferState>& TimeLimitedOfferPersistence::GetStateProperty(int iapId) {
    // Indexing adds an empty pointer for a new id, which the check below then fills.
    std::unique_ptr<ReactiveProperty<ProgressionOfferState>>& property = _iapIdToState[iapId];
    if (!property) {
        const ProgressionOfferSavegame* record = _iapSavegame.ProgressionOffers.Find(iapId);
        property = std::make_unique<ReactivePropertyWrapper<ProgressionOfferState>>(
            record ? record->State : ProgressionOfferState::Undiscovered,
            [this, iapId](const ProgressionOfferState& state) { GetSavegame(iapId).State = state; });
    }
    return *property;
}

void TimeLimitedOfferPersistence::StartFromNow(int iapId) {
    // The start is stored before the state changes, so that whoever reacts to InProgress reads the
    // new run's start and not the last one's.
    GetSavegame(iapId).StartTime = _timeProvider.UtcNow();
    GetStateProperty(iapId).Set(ProgressionOfferState::InProgress);
}

ProgressionOfferSavegame& TimeLimitedOfferPersistence::GetSavegame(int iapId) {
    if (ProgressionOfferSavegame* record = _iapSavegame.ProgressionOffers.Find(iapId))
        return *record;
    return _iapSavegame.ProgressionOffers.Add(iapId, {ProgressionOfferState::Undiscovered, _timeProvider.UtcNow()});
}

} // namespace brackwold
