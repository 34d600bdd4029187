#pragma once

#include "base/reactive/observable.h"
#include "base/records/named_enum.h"
#include "game/run/game_mode.h"

#include <string>

namespace brackwold {

/// The kinds of board that the panel shows: the monthly board of a chapter, or a league event's board.
NAMED_ENUM(LeaderboardType, Chapter = 0, TimeLimitedEvent);

/// The mode that a board of this type is kept under: a chapter's board is the selected mode's, an event's is Dungeon.
/// Throws std::out_of_range for a value that is no type.
GameMode ToGameMode(LeaderboardType type, GameMode gameMode);

/// How features open the board panel.
class ILeaderboardPanelTrigger {
public:
    virtual ~ILeaderboardPanelTrigger() = default;

    /// The chapter selected on the main screen, or the current league event's board.
    virtual void Show(LeaderboardType type) = 0;
    /// The league event's board of that event id, titled with the league held before it.
    virtual void ShowEventBoard(int boardId) = 0;
    virtual Observable<LeaderboardType> Open() const = 0;
    virtual Observable<int> OpenEventBoard() const = 0;
};

/// The developer menu opens the board of any league event by its id.
class ICheatLeaderboardPanelPresenter {
public:
    virtual ~ICheatLeaderboardPanelPresenter() = default;

    /// The id in decimal digits; any other text opens nothing.
    virtual void LoadEvent(const std::string& id) = 0;
};

} // namespace brackwold
