#pragma once

#include "base/records/record.h"
#include "game/shop/new_years_boost/new_years_boost_state.h"

#include <vector>

namespace brackwold {

/// The New Year's boost, as stored. The purchase, the claims and the start are kept from one window to the next.
struct NewYearsBoostSaveGame {
    static constexpr const char* SectionKey = "NewYearsBoost";

    NewYearsBoostState State = NewYearsBoostState::Inactive;
    bool IsNewYearsBoostPurchased = false;
    /// The bubble was tapped at least once.
    bool HasVisitedInitialBubbleNotification = false;
    /// The offsets of the rewards claimed, in claim order.
    std::vector<int> NewYearsBoostChapterRewardsClaimed;
    /// The chapter before the first rewarded one: the chosen mode's highest unlocked chapter, less one, at the opening.
    int ChapterOffsetStart = 0;

    RECORD(NewYearsBoostSaveGame, State, IsNewYearsBoostPurchased, HasVisitedInitialBubbleNotification,
           NewYearsBoostChapterRewardsClaimed, ChapterOffsetStart);

    static NewYearsBoostSaveGame Create() { return {}; }
};

} // namespace brackwold
