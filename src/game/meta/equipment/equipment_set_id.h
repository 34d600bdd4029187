#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The sets whose pieces give a bonus when worn together.
NAMED_ENUM(EquipmentSetId, None, Knight, Wizard, Ranger, Noble, Rogue);

} // namespace brackwold
