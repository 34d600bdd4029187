#pragma once

namespace brackwold {

/// What the game has allocated right now, in millions of bytes.
int GetRamUsageMb();

} // namespace brackwold
