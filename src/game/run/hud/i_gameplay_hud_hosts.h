#pragma once

namespace brackwold {

class Node;

/// Where other features put their own notices on the run's HUD.
class IGameplayHudHosts {
public:
    virtual ~IGameplayHudHosts() = default;

    /// A column right below the experience bar, where the tracked quest shows.
    virtual Node& TopHost() const = 0;
    /// Above the whole HUD, for hints that point at any part of it.
    virtual Node& OverlayHost() const = 0;
};

} // namespace brackwold
