#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kind of run that is played.
NAMED_ENUM(GameMode, TestPlayground = -1, Normal, Dungeon, Hard, HeroPlayground, GuildMission, Adventure, Arena,
           BossEvent, RunestoneAdventure);

} // namespace brackwold
