#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What an effect of a hero, an item or a talent does.
NAMED_ENUM(EffectType, ChangeStat, UniqueEffect);

} // namespace brackwold
