#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The sets that quests come in.
NAMED_ENUM(QuestType, Daily, Weekly, MegaLuckyWheel);

} // namespace brackwold
