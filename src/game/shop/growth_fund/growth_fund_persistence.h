/*
 * Presents the fields of the stored growth-fund section as reactive values, each wrapper built on
 * one field of the savegame record.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/growth_fund/growth_fund_savegame.h"
#include "game/shop/growth_fund/i_growth_fund_persistence.h"

namespace brackwold {

class GrowthFundPersistence final : public IGrowthFundPersistence {
public:
    ReactiveProperty<bool>& IsGrowthFundPurchased() override { return _isPurchased; }
    ReactiveProperty<bool>& HasVisitedInitialBubbleNotification() override { return _hasVisitedBubble; }
    ReactiveCollection<int>& GrowthFundChapterRewardsClaimed() override { return _claimed; }

private:
    // Must stay declared above the wrappers: members are initialised in declaration order, and the
    // wrappers' initialisers read this reference.
    GrowthFundSavegame& _savegame = Inject();
    ReactivePropertyWrapper<bool> _isPurchased{_savegame.IsGrowthFundPurchased};
    ReactivePropertyWrapper<bool> _hasVisitedBubble{_savegame.HasVisitedInitialBubbleNotification};
    ReactiveCollectionWrapper<int> _claimed{_savegame.GrowthFundChapterRewardsClaimed};
};

} // namespace brackwold
