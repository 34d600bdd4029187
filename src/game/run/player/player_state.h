/*
 * Lists the player's states, from standing idle to being dead.
 */
#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(PlayerState, Idle, Walking, Ultimate, Dead);

} // namespace brackwold
