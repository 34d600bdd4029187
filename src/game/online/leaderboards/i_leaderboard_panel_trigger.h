#pragma once

#include <string>

namespace brackwold {

/// Opens the board panel on a board that the main screen's chapter does not choose.
class ILeaderboardPanelTrigger {
public:
    virtual ~ILeaderboardPanelTrigger() = default;

    /// The league event's board of that event id, which is not monthly.
    virtual void ShowEventBoard(int eventId) = 0;
};

/// The developer menu opens the board of any league event by its id.
class ICheatLeaderboardPanelPresenter {
public:
    virtual ~ICheatLeaderboardPanelPresenter() = default;

    /// The id in decimal digits; any other text is ignored.
    virtual void LoadEvent(const std::string& id) = 0;
};

} // namespace brackwold
