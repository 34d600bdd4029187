#pragma once

#include "base/reactive/subject.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"

namespace brackwold {

/// Carries requests for the board panel to its presenter, so that the features that ask need not know the panel.
class LeaderboardPanelTrigger final : public ILeaderboardPanelTrigger {
public:
    void Show(LeaderboardType type) override { _open.OnNext(type); }
    void ShowEventBoard(int boardId) override { _openEventBoard.OnNext(boardId); }
    Observable<LeaderboardType> Open() const override { return _open; }
    Observable<int> OpenEventBoard() const override { return _openEventBoard; }

private:
    Subject<LeaderboardType> _open;
    Subject<int> _openEventBoard;
};

} // namespace brackwold
