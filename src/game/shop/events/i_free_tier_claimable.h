#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// A reward track with tiers that cost nothing now; the bubbles and the shop button mark it.
class IFreeTierClaimable {
public:
    virtual ~IFreeTierClaimable() = default;

    virtual const ReactiveProperty<bool>& HasFreeTiersClaimable() const = 0;
};

} // namespace brackwold
