/*
 * Presents the boost's save record to the model as reactive properties, with one wrapper
 * constructed over each stored field. The accessors return the wrappers under their base types, by
 * non-const reference, so the caller can both follow and change a value.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/new_years_boost/i_new_years_boost_persistence.h"
#include "game/shop/new_years_boost/new_years_boost_savegame.h"

namespace brackwold {

class NewYearsBoostPersistence final : public INewYearsBoostPersistence {
public:
    ReactiveProperty<NewYearsBoostState>& State() override { return _state; }
    ReactiveProperty<bool>& IsNewYearsBoostPurchased() override { return _isPurchased; }
    ReactiveProperty<bool>& HasVisitedInitialBubbleNotification() override { return _hasVisitedBubble; }
    ReactiveCollection<int>& NewYearsBoostChapterRewardsClaimed() override { return _claimed; }
    ReactiveProperty<int>& ChapterOffsetStart() override { return _chapterOffsetStart; }

private:
    // Must stay the first member: members are initialised in declaration order, and the wrappers
    // below read this reference.
    NewYearsBoostSaveGame& _savegame = Inject();
    ReactivePropertyWrapper<NewYearsBoostState> _state{_savegame.State};
    ReactivePropertyWrapper<bool> _isPurchased{_savegame.IsNewYearsBoostPurchased};
    ReactivePropertyWrapper<bool> _hasVisitedBubble{_savegame.HasVisitedInitialBubbleNotification};
    ReactiveCollectionWrapper<int> _claimed{_savegame.NewYearsBoostChapterRewardsClaimed};
    ReactivePropertyWrapper<int> _chapterOffsetStart{_savegame.ChapterOffsetStart};
};

} // namespace brackwold
