#pragma once

#include "backend/protocol/leaderboard_messages.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/run/game_mode.h"

#include <vector>

namespace brackwold {

/// The monthly boards. Normal and hard chapters are keyed by chapter, the league event's by its id (Dungeon).
class ILeaderboardModel {
public:
    virtual ~ILeaderboardModel() = default;

    /// The board in the backend's order; never empty: with no rows (also offline) the player's own row alone.
    virtual Task<std::vector<ChapterLeaderboardDTO>>
    RetrieveLeaderboard(int chapter, GameMode mode, CancellationToken token, bool showRealPosition) = 0;
    virtual Task<int> RetrieveLeaderboardTotalParticipants(int chapter, GameMode mode, CancellationToken token) = 0;
    /// Uploads the best scores not yet on the boards, or all of them when forced.
    virtual Task<> SyncLeaderBoardScores(bool forceSync) = 0;
    /// One upload as soon as the player is signed in with a social document.
    virtual void SyncHighScores() = 0;
};

/// The monthly reset of the local best scores, on server time.
class IHighScoreResetModel {
public:
    virtual ~IHighScoreResetModel() = default;

    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;
};

} // namespace brackwold
