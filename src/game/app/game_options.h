#pragma once

#include <string>

namespace brackwold {

/// What a host may choose about a game.
struct GameOptions {
    /// Takes consent as given, and leaves out the tutorial's run, the prompt for the player's name and the fades of the
    /// boot and loading screens, so that tests start quickly.
    bool QuickStart = false;

    /// The link that opened the game, if one did.
    std::string LaunchUrl;

    /// A shared server to play against, as http://host:port or https://host:port; empty runs the service in the game.
    std::string BackendUrl;

    /// The key that the sample store signs its receipts with, as its operators hand it out to the games of a shared
    /// server; empty for the store's own.
    std::string StoreSigningKey;
};

} // namespace brackwold
