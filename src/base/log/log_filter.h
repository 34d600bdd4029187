#pragma once

#include "base/log/log.h"

namespace brackwold {

/// Keeps lesser lines off standard error. A LogRedirect still gets every line.
void SetLeastLevelPrinted(LogLevel level);

} // namespace brackwold
