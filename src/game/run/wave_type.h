#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kinds of wave in a run.
NAMED_ENUM(WaveType, Normal, CoinRush, Boss);

} // namespace brackwold
