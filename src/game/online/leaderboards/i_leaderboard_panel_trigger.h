#pragma once

namespace brackwold {

/// Opens the board panel on a board that the main screen's chapter does not choose.
class ILeaderboardPanelTrigger {
public:
    virtual ~ILeaderboardPanelTrigger() = default;

    /// The league event's board of that event id, which is not monthly.
    virtual void ShowEventBoard(int eventId) = 0;
};

} // namespace brackwold
