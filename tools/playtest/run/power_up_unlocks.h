#pragma once

namespace brackwold {

class Harness;

/// Lets every weapon and tome be offered, from the next run on.
void UnlockAllPowerUps(Harness& game);

} // namespace brackwold
