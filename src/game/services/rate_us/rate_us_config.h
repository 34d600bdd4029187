#pragma once

#include "base/records/record.h"
#include "game/economy/item_dto.h"

#include <vector>

namespace brackwold {

/// The defaults of the rate-us prompt; operators may override both through remote values.
struct RateUsConfig {
    /// Normal-mode chapters whose first completion prompts.
    std::vector<int> ChapterTriggers;
    /// Its first item carries the default amount.
    ItemList Reward;
    RECORD(RateUsConfig, ChapterTriggers, Required(Reward));
};

using IRateUsConfig = RateUsConfig;

} // namespace brackwold
