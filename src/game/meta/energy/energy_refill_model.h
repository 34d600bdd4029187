/*
 * Publishes the day's refill counts, the permission for ads and the gem price as observable
 * values. The counts are wrappers built on fields of the savegame, while permission and price are
 * worked out from them. Purchases and ad rewards raise the counts, and a new local day in the
 * server's time clears them.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/energy/energy_savegame.h"
#include "game/meta/energy/i_energy_refill_model.h"

namespace brackwold {

class IClock;
class IEnergyModel;
class ILogger;
class INoAdsModel;
class IServerTimeProvider;
class ITransactionProcessor;
struct EnergyConfig;

/// Counts the day's refills. A new day begins with the first time from the server after local midnight.
class EnergyRefillModel final : public IEnergyRefillModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<int>& AdRefillsDoneToday() const override { return _adRefills; }
    int MaxAdRefillPerDay() const override;
    const ReactiveProperty<bool>& CanRefillWithAd() const override { return _canRefillWithAd; }
    const ReactiveProperty<bool>& NoAdsEnabled() const override;
    void GiveAdRewardRefill() override;
    const ReactiveProperty<ItemDto>& RefillWithGemsPayment() const override { return _gemPrice; }
    bool CanRefillWithGems() const override;
    void PurchaseRefillWithGems() override;

private:
    // Does nothing unless the given time falls on a later local day than the last reset, so it can
    // be called for each time that arrives.
    void ResetOnNewDay(DateTimeOffset serverTime);

    IDisposer& _disposer = Inject();
    const EnergyConfig& _config = Inject();
    EnergySavegame& _savegame = Inject();
    IEnergyModel& _energy = Inject();
    ITransactionProcessor& _transactions = Inject();
    INoAdsModel& _noAds = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IClock& _clock = Inject();
    ILogger& _logger = Inject();
    // Both wrappers are built from _savegame and must stay declared below it. Change the counts
    // through them, as the price and the permission follow the wrappers.
    ReactivePropertyWrapper<int> _adRefills{_savegame.AdRefillsPerformed};
    ReactivePropertyWrapper<int> _gemRefills{_savegame.BuyRefillsPerformed};
    // Neither this nor the price follows the counts before Initialize has run.
    ReactiveProperty<bool> _canRefillWithAd;
    ReactiveProperty<ItemDto> _gemPrice;
};

} // namespace brackwold
