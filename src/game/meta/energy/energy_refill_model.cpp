/*
 * Grants energy for watched ads and for gems, and counts both kinds of refill for the day. The gem
 * price and the permission for ads follow these counts, so a purchase or a reset updates them
 * without a further call. Each time received from the server goes to ResetOnNewDay, which sets
 * both counts to zero once the local day has advanced.
 */
#include "game/meta/energy/energy_refill_model.h"

#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/services/ads/i_no_ads_model.h"

#include <cstdint>

namespace brackwold {

void EnergyRefillModel::Initialize() {
    const auto priceAfter = [this](int bought) {
        // With a price of 50 and an increase of 25, the refills of a day cost 50, 75, 100 and so
        // on. The increase is widened to 64 bits before the multiplication, so that the product
        // does not overflow an int.
        return _config.RefillWithGemsPayment + std::int64_t{_config.RefillWithGemsPaymentIncrease} * bought;
    };
    _gemPrice.Follow(_gemRefills.Map(priceAfter)).AddTo(_disposer);
    _canRefillWithAd.Follow(_adRefills.Map([this](int done) { return done < MaxAdRefillPerDay(); })).AddTo(_disposer);
    _serverTime.LastReceivedTime().Subscribe([this](DateTimeOffset time) { ResetOnNewDay(time); }).AddTo(_disposer);
}

int EnergyRefillModel::MaxAdRefillPerDay() const {
    return _config.MaxAdRefillPerDay;
}

const ReactiveProperty<bool>& EnergyRefillModel::NoAdsEnabled() const {
    return _noAds.NoAdsActive();
}

void EnergyRefillModel::GiveAdRewardRefill() {
    // The player has watched the ad by now, and gets the energy in any case.
    if (!_canRefillWithAd.Value())
        _logger.Error("Performed AdRefill while was not allowed.");
    _adRefills.Set(_adRefills.Value() + 1);
    // Holds one of two functions, which the next line calls: payout and placement are the same,
    // and only the kind of transaction differs.
    const auto reward = NoAdsEnabled().Value() ? TransactionData::NoAds : TransactionData::RewardedAd;
    _transactions.Process(reward(_config.RefillWithAdPayout, AdPlacement::AdLivesRefill));
}

bool EnergyRefillModel::CanRefillWithGems() const {
    return _transactions.CanProcessPayment(_gemPrice.Value());
}

void EnergyRefillModel::PurchaseRefillWithGems() {
    // Checked here as well, so that a caller who has not asked first pays nothing and raises no
    // count.
    if (!CanRefillWithGems()) {
        _logger.Error("Tried to PurchaseRefill without sufficient gems.");
        return;
    }
    // The payout is the whole maximum, not the missing part: at 12 of 30 it is still 30 times
    // OneEnergy.
    const ItemDto fullBar = _config.OneEnergy * _energy.MaxEnergy().Value();
    _transactions.Process(TransactionData::EnergyRefill(_gemPrice.Value(), fullBar));
    // Raised after the transaction, because the price follows this count: raised before, it would
    // charge the price of the next refill.
    _gemRefills.Set(_gemRefills.Value() + 1);
}

void EnergyRefillModel::ResetOnNewDay(DateTimeOffset serverTime) {
    DateTimeOffset& lastReset = _savegame.LastMidnightResetPerformedUtc;
    // Days are compared, not hours: 23:50 and 00:10 local time are two days, though 20 minutes
    // apart. A server time on the same or an earlier day resets nothing.
    if (_clock.ToLocal(serverTime).DayNumber() <= _clock.ToLocal(lastReset).DayNumber())
        return;
    lastReset = serverTime;
    _adRefills.Set(0);
    _gemRefills.Set(0);
}

} // namespace brackwold
