#pragma once

namespace brackwold {

/// What a host may choose about a game.
struct GameOptions {
    /// Takes consent as given and leaves out the fades of the boot and loading screens, so that tests start quickly.
    bool QuickStart = false;
};

} // namespace brackwold
