#pragma once

#include "game/economy/item_dto.h"

namespace brackwold {

/// What a chapter costs, and how energy comes back.
struct EnergyConfig {
    /// Timed refills stop here, before the battle pass's bonus.
    int MaxEnergy = 0;
    int RefillTimeInMinutes = 1;
    int EnergyAmountPerRefill = 1;
    int MaxAdRefillPerDay = 0;
    /// Added to the gem price for each refill already bought today.
    int RefillWithGemsPaymentIncrease = 0;
    /// Whether AddEnergy may go above the maximum.
    bool AllowOverfill = true;
    ItemDto OneEnergy;
    ItemList OneLevelPayment;
    ItemList OneLevelPaymentDiscounted;
    ItemDto RefillWithAdPayout;
    ItemDto RefillWithGemsPayment;

    RECORD(EnergyConfig, MaxEnergy, RefillTimeInMinutes, EnergyAmountPerRefill, MaxAdRefillPerDay,
           RefillWithGemsPaymentIncrease, AllowOverfill, OneEnergy, OneLevelPayment, OneLevelPaymentDiscounted,
           RefillWithAdPayout, RefillWithGemsPayment);
};

using IEnergyConfig = EnergyConfig;

} // namespace brackwold
