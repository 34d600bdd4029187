#pragma once

#include "base/tasks/task.h"

#include <vector>

namespace brackwold {

class IIgpModel;
struct PotionData;

struct PotionPackage {
    IIgpModel* Package = nullptr;
    const PotionData* Potion = nullptr;
};

/// The potions that are on sale, for the potions panel and for the run's menu.
class IPotionsModelPool {
public:
    virtual ~IPotionsModelPool() = default;

    /// In the order of the catalogue.
    virtual const std::vector<PotionPackage>& PotionPackages() const = 0;
    /// Asks the player to confirm, and tells whether it was bought. The token withdraws the offer.
    virtual Task<bool> OfferPackage(PotionPackage offer, CancellationToken token) = 0;
};

} // namespace brackwold
