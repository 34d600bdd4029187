/*
 * Keeps the lifetime statistics directly in the injected savegame: the methods that change them
 * write to that object, and Figures gives a read-only view of it, not a copy. The other references
 * supply the time and the mode's state, which a TrackedRun does not carry.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/statistics/i_statistics_persistence.h"

namespace brackwold {

class IAdventurePersistence;
class IArenaPersistence;
class ILevelStateModel;
class ITimeProvider;

class StatisticsPersistence final : public IStatisticsPersistence {
public:
    const StatisticsSavegame& Figures() const override { return _savegame; }
    std::string FavoriteWeapon() const override;
    std::string FavoriteUtil() const override;

    void Track(const TrackedRun& run) override;
    void SetLoginStreak(std::int64_t days) override;
    // DungeonHighestLevelReached is left alone and so carries over between leagues.
    void ResetDungeonMostKillsInCurrentLeague() override { _savegame.DungeonMostKillsInCurrentLeague = 0; }

private:
    void TrackMode(const TrackedRun& run);
    void TrackAdventure(bool isWin);

    StatisticsSavegame& _savegame = Inject();
    ITimeProvider& _time = Inject();
    ILevelStateModel& _levelState = Inject();
    IAdventurePersistence& _adventure = Inject();
    IArenaPersistence& _arena = Inject();
};

} // namespace brackwold
