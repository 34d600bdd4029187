#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The events of a hero's attack clips: the moment of release and the end of the swing, for each `Side` in its order.
NAMED_ENUM(HeroCallBackType, AttackNow, AttackLeftNow, AttackRightNow, AttackUltimateNow, AttackEnd, AttackLeftEnd,
           AttackRightEnd, AttackUltimateEnd);

} // namespace brackwold
