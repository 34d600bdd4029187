#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Who may join a guild. `Any` is for searches only.
NAMED_ENUM(GuildStatusType, Any = -1, Open, ApprovalRequired, InviteOnly);

} // namespace brackwold
