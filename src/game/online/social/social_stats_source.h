#pragma once

#include "backend/protocol/social_messages.h"
#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

#include <string>

namespace brackwold {

class IAdventurePersistence;
class IArenaPersistence;
class IBattlePassPersistence;
class IBossEventFeaturePersistence;
class IClock;
class ICollectionModel;
class IEquipmentModel;
class IHeroPoolPersistence;
class ILoginStreakModel;
class IProgressPersistence;
class ISavegameService;
class ISceneManagementService;
class IStatisticsPersistence;
class ITalentsModel;
class ITimeLimitedEventPersistence;
struct AreaConfig;

/// What other players see of this player's progress: the statistics record and the pass, built whole from the local
/// state at each call, and the changes after which they are worth sending again.
class ISocialStatsSource {
public:
    virtual ~ISocialStatsSource() = default;

    /// Hands the login streak's days to the lifetime statistics, which keep them as the current streak and raise the
    /// longest one to them. Done before each sync, so that the record carries today's streak.
    virtual void UpdateLoginStreak() = 0;
    virtual StatsData CreateStatData() = 0;
    virtual BattlePassData CreateBattlePassData() = 0;
    /// Each change of a figure that the record shows, from the moment of the subscription on.
    virtual Observable<Unit> Changes() = 0;
    /// False for a savegame that another account brought (two absent ids count as equal).
    virtual bool BelongsTo(const std::string& userId) = 0;
    /// The hero whose number is the player's picture.
    virtual const ReactiveProperty<HeroId>& SelectedHero() = 0;
    /// Each time the premium pass turns active.
    virtual Observable<Unit> PremiumPassActivated() = 0;
};

class SocialStatsSource final : public ISocialStatsSource {
public:
    void UpdateLoginStreak() override;
    StatsData CreateStatData() override;
    BattlePassData CreateBattlePassData() override;
    Observable<Unit> Changes() override;
    bool BelongsTo(const std::string& userId) override;
    const ReactiveProperty<HeroId>& SelectedHero() override;
    Observable<Unit> PremiumPassActivated() override;

private:
    IStatisticsPersistence& _statistics = Inject();
    const ILoginStreakModel& _loginStreak = Inject();
    IHeroPoolPersistence& _heroes = Inject();
    IProgressPersistence& _progress = Inject();
    IEquipmentModel& _equipment = Inject();
    ITalentsModel& _talents = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    const IClock& _clock = Inject();
    IBossEventFeaturePersistence& _bossEvent = Inject();
    const ITimeLimitedEventPersistence& _leagueEvent = Inject();
    const IArenaPersistence& _arena = Inject();
    const ICollectionModel& _collection = Inject();
    const IAdventurePersistence& _adventure = Inject();
    ISavegameService& _savegames = Inject();
    ISceneManagementService& _scenes = Inject();
    const AreaConfig& _areas = Inject();
};

} // namespace brackwold
