#pragma once

#include "base/lifetime/disposer.h"

#include <functional>
#include <string>

namespace brackwold {

class IPlayerStatsModel;

/// Follows the player's coin bonus as the line under a shop's coin packages: "Includes your 25% coin bonus" from 1%
/// on, else empty. Without such a stat the line is left as it is.
void FollowCoinBonusText(IPlayerStatsModel& stats, std::function<void(const std::string&)> show, IDisposer& lifetime);

} // namespace brackwold
