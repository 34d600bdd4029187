#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task_owner.h"
#include "base/time/date_time_offset.h"
#include "game/online/leaderboards/i_leaderboard_model.h"

#include <map>

namespace brackwold {

class IAuthenticationService;
class IBackendService;
class IBattlePassPersistence;
class IClock;
class IEnvironmentProvider;
class ILogger;
class IMonthlyServerLocalTimeResetStrategy;
class INetworkConnectionProvider;
class IProgressPersistence;
class IRemoteConfigService;
class ISocialModel;
class ITimeProvider;

/// The client's one door to the boards: it adds the season and the player's public face, and calls nothing while the
/// player is signed out or offline. Every failure comes back as a neutral answer.
class LeaderboardService final : public TaskOwner {
public:
    Task<std::vector<ChapterLeaderboardDTO>> RetrieveLeaderboard(int chapter, GameMode mode, CancellationToken token,
                                                                 bool showRealPosition);
    Task<int> RetrieveLeaderboardTotalParticipants(int chapter, GameMode mode, CancellationToken token);
    Task<bool> UpdateLeaderboard(std::vector<std::optional<LeaderboardDTO>> entries, CancellationToken token);

private:
    /// The device's own month, "yyyyMM".
    std::string DateSeason() const;
    bool CanCall() const;

    IBackendService& _backend = Inject();
    IAuthenticationService& _authentication = Inject();
    INetworkConnectionProvider& _network = Inject();
    const ITimeProvider& _time = Inject();
    const IClock& _clock = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    ISocialModel& _social = Inject();
};

/// Keeps the best scores on the boards, marking each uploaded one synced, and keeps fetched boards for five minutes:
/// none longer, so that a player who browses many chapters does not keep them all.
class LeaderboardModel final : public ILeaderboardModel, public IInitializable, public TaskOwner {
public:
    static constexpr double CacheMinutes = 5;

    void Initialize() override;

    Task<std::vector<ChapterLeaderboardDTO>> RetrieveLeaderboard(int chapter, GameMode mode, CancellationToken token,
                                                                 bool showRealPosition) override;
    Task<int> RetrieveLeaderboardTotalParticipants(int chapter, GameMode mode, CancellationToken token) override;
    Task<> SyncLeaderBoardScores(bool forceSync) override;
    void SyncHighScores() override;

    /// A debug build serves no kept board, so that a developer sees every change on the service at once; this keeps
    /// boards as a release build does, until the scope ends.
    void KeepBoards() { _disableCache = false; }

private:
    bool CanUpload() const;
    ChapterLeaderboardDTO OwnRow(int chapter, GameMode mode);

    LeaderboardService& _service = Inject();
    IProgressPersistence& _progress = Inject();
    IAuthenticationService& _authentication = Inject();
    ISocialModel& _social = Inject();
    const ITimeProvider& _time = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    std::map<std::pair<GameMode, int>, std::pair<DateTimeOffset, std::vector<ChapterLeaderboardDTO>>> _cache;
    bool _disableCache = false;
    bool _syncWanted = false;
};

/// Clears the normal and hard best scores when a month begins by server time, and starts the first upload otherwise.
class HighScoreResetModel final : public IHighScoreResetModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<double>& SecondsToReset() const override;

private:
    ILeaderboardModel& _leaderboards = Inject();
    IMonthlyServerLocalTimeResetStrategy& _reset = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    IProgressPersistence& _progress = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
