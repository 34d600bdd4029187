#pragma once

#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// One step of the boost's track: beat the chapter so far past the start, claim the amount.
struct NewYearsBoostRewardData {
    /// Counted from the start: 1 is the chapter the player stood on at the opening. Also the claim key: distinct, at
    /// least 1.
    int ChapterOffset = 0;
    int RewardAmount = 0;

    RECORD(NewYearsBoostRewardData, ChapterOffset, RewardAmount);
};

struct NewYearsBoostConfig {
    /// In display order.
    std::vector<NewYearsBoostRewardData> RewardData;
    SpriteRef Bubble;
    int OfferValue = 0;
    CurrencyType RewardCurrencyType = CurrencyType::Gems;
    /// A mode is followed only while at least so many of its chapters lie ahead.
    int RequiredMinChapterOffsetToMaxChapter = 0;
    /// How long before the end the player is warned.
    int EndingSoonTimeInSeconds = 86400;
    /// The window, in 100-nanosecond ticks since 0001-01-01 of the server's clock; the end is not in it.
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;

    RECORD(NewYearsBoostConfig, Required(RewardData), Required(Bubble), OfferValue, RewardCurrencyType,
           Required(RequiredMinChapterOffsetToMaxChapter), EndingSoonTimeInSeconds, Required(StartTimeTicks),
           Required(EndTimeTicks));
};

using INewYearsBoostConfig = NewYearsBoostConfig;

} // namespace brackwold
