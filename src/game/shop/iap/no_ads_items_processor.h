#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IIapPersistence;

/// Grants the no-ads purchase, which ends a trial too, and the trial day that the inbox hands out.
class NoAdsItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IIapPersistence& _persistence = Inject();
};

} // namespace brackwold
