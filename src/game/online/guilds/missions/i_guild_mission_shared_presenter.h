#pragma once

namespace brackwold {

class Node;

/// Wires a guild missions frame (the node of an `online.guilds.missions.frame`) for the scope's life: the missions
/// panel's, with its content hidden while no mission runs, and the guild shop's, whose content stays.
class IGuildMissionSharedPresenter {
public:
    virtual ~IGuildMissionSharedPresenter() = default;
    virtual void Setup(Node& frame, bool hideContentAndShowAlternate) = 0;
};

} // namespace brackwold
