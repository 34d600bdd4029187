#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Every timed feature of the game. The names are stored: the ids of feature inbox messages contain them.
NAMED_ENUM(EventId, EndlessTreasureRoad = 0, OfferRoad, Adventure, Arena, Boss, GuildMission, LuckyDraw, LuckyWheelMega,
           LuckyWheelNormal, OfferList, Dungeon, NewYearBoost);

} // namespace brackwold
