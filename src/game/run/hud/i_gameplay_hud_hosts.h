#pragma once

namespace brackwold {

class Node;

/// Where other features put their own notices on the run's HUD.
class IGameplayHudHosts {
public:
    virtual ~IGameplayHudHosts() = default;

    /// A column right below the experience bar, where the tracked quest shows.
    virtual Node& TopHost() const = 0;
};

} // namespace brackwold
