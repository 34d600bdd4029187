#pragma once

namespace brackwold {

class Harness;

/// Opens the boss event's panel and then its board. With `madeUpPlayers`, made-up players fill the player's group up
/// to that many rows; without, the board shows the group that the service made.
void OpenBossEventBoard(Harness& game, int madeUpPlayers = 0);

} // namespace brackwold
