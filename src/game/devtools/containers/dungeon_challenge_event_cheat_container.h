#pragma once

#include "base/time/date_time_offset.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IClock;
class ICheatBackendModel;
class ICheatTimeLimitedEventPersistence;
class ICheatTimeLimitedEventSummaryModel;
class IEnvironmentProvider;
class ILogger;
class ISceneManagementService;
class ITimeLimitedEventPersistence;

/// The league event: the player's league, an event of the developer's own in place of the server's (its start day,
/// length and switches), and the summary of an ended event. League changes load the main scene again.
class DungeonChallengeEventCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Dungeon Event";

    DungeonChallengeEventCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    /// From the stored league, whatever is selected.
    void PromoteLeague();

private:
    void SetLeague(int league);
    bool UseLocalDto() const;
    void SetUseLocalDto(bool useLocal);
    void MoveStartDate(int days);
    void SetupLocalEvent();
    void ShowEventSummary();
    /// The stored start, or now before any event was stored.
    DateTimeOffset StoredStartOrNow() const;

    ILogger& _logger = Inject();
    ICheatBackendModel& _backend = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    ISceneManagementService& _scenes = Inject();
    ICheatTimeLimitedEventSummaryModel& _summary = Inject();
    ICheatTimeLimitedEventPersistence& _cheatPersistence = Inject();
    const IClock& _clock = Inject();
    const IEnvironmentProvider& _environment = Inject();
    int _currentLeague = 0;
    DateTimeOffset _startDate;
    int _duration = 3;
    bool _isEnabled = true;
    bool _isActive = true;
};

} // namespace brackwold
