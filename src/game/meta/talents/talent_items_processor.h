#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class TalentsPersistence;

/// Grants free resets, and grants and takes talent rolls.
class TalentItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;
    Observable<std::int64_t> HeldAmount(const Item& item) const override;
    void ProcessPayment(const Item& item, std::int64_t amount) override;

private:
    TalentsPersistence& _talents = Inject();
};

} // namespace brackwold
