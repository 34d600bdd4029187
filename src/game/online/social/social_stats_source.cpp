#include "game/online/social/social_stats_source.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "game/run/statistics/i_statistics_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/login_streak/i_login_streak_model.h"

#include <algorithm>

namespace brackwold {

void SocialStatsSource::UpdateLoginStreak() {
    _statistics.SetLoginStreak(_loginStreak.CurrentStreakDays().Value());
}

StatsData SocialStatsSource::CreateStatData() {
    const StatisticsSavegame& figures = _statistics.Figures();
    StatsData stats;
    stats.InstallationDate = _savegames.Savegame().Metadata.CreatedUtc.ToUnixTimeMilliseconds();
    stats.TalentLevel = _talents.Level().Value();
    stats.EquipmentLevel = _equipment.EquipmentLevel().Value();
    stats.HeroesLevel = 0;
    stats.HeroesUnlocked = 0;
    for (IHeroPersistence* hero : _heroes.Heroes().Values()) {
        stats.HeroesLevel += hero->Level().Value();
        stats.HeroesUnlocked += hero->IsUnlocked() ? 1 : 0;
    }
    // A medal for each reward claimed in an event: one is iron, four are gold, and more than four is none of them.
    for (const auto& [eventId, rewards] : _leagueEvent.EventsRewardsCollected()) {
        stats.TimiLimitedEventIronCount += rewards == 1 ? 1 : 0;
        stats.TimiLimitedEventBronzeCount += rewards == 2 ? 1 : 0;
        stats.TimiLimitedEventSilverCount += rewards == 3 ? 1 : 0;
        stats.TimiLimitedEventGoldCount += rewards == 4 ? 1 : 0;
    }
    stats.CurrentLeague = _leagueEvent.CurrentLeague().Value();
    stats.HighestLeague = _leagueEvent.HighestLeague();
    stats.HighestUnlockedChapter = std::min(_progress.Normal().CurrentChapter().Value(), _areas.LastChapter());
    stats.HighestUnlockedChapterHard = std::min(_progress.Hard().CurrentChapter().Value(), _areas.LastChapter());
    stats.MaxLevel = std::max(figures.MaxLevel, 1);
    stats.FavoriteWeapon = _statistics.FavoriteWeapon();
    stats.FavoriteUtil = _statistics.FavoriteUtil();
    stats.MostEnemiesKilledInRun = figures.MostEnemiesKilledInRun;
    stats.BiggestCoinRush = figures.BiggestCoinRush;
    stats.GuildPointsInCurrentEvent = figures.GuildPointsInCurrentEvent;
    stats.GuildPointsCollected = figures.GuildPointsCollected;
    stats.RunsInCurrentGuildEvent = figures.RunsInCurrentGuildEvent;
    stats.TotalRunsInGuildEvents = figures.TotalRunsInGuildEvents;
    stats.DungeonHighestLevelReached = figures.DungeonHighestLevelReached;
    stats.DungeonMostKillsInCurrentLeague = figures.DungeonMostKillsInCurrentLeague;
    stats.LoginStreakCurrent = figures.LoginStreakCurrent;
    stats.LoginStreakMaximum = figures.LoginStreakMaximum;
    for (const auto& [id, adventure] : figures.AdventureStatistics)
        stats.AdventureProgress.Add(id, adventure);
    stats.CurrentArenaStage = _arena.Progress().Value();
    stats.HighestArenaStage = figures.HighestArenaStage;
    stats.BossEventRank1ReachedCount = _bossEvent.Rank1ReachedCount().Value();
    stats.BossEventRank2ReachedCount = _bossEvent.Rank2ReachedCount().Value();
    stats.BossEventRank3ReachedCount = _bossEvent.Rank3ReachedCount().Value();
    stats.BossEventHighestScore = _bossEvent.HighestScore();
    // Every player starts in the first league, but holds it only once he has fought in an event: until then the
    // profile shows no boss event at all, as it does for a league of 0.
    const bool hasFought = _bossEvent.HighestScore() > 0 || _bossEvent.HighestLeague() > 1;
    stats.BossEventHighestLeague = hasFought ? _bossEvent.HighestLeague() : 0;
    const CollectionProgressDTO& bounties = _collection.BountyProgress().Value();
    stats.EnemiesBountiesCompleted = bounties.RegularAndEliteEnemiesBountiesCompleted();
    stats.BossesBountiesCompleted = bounties.Bosses.EnemiesBountiesCompleted;
    stats.TotalEnemiesKilled = figures.TotalEnemiesKilled;
    stats.TotalCoinsLooted = figures.TotalCoinsLooted;
    stats.MatchesWon = figures.MatchesWon;
    stats.MatchesLost = figures.MatchesLost;
    return stats;
}

BattlePassData SocialStatsSource::CreateBattlePassData() {
    // The season is a month of the device's calendar, from its midnight on the first to the one on the next first.
    // The instant that began it says less: east of UTC a season begun early on the first began in the UTC month
    // before, and others would see the pass end a month early.
    const int type = _battlePass.IsPremiumActive().Value() ? 1 : 0;
    const BattlePassId season = _battlePass.BattlePassId();
    if (season == BattlePassId{})
        return {type, 0, 0};
    const DateTimeOffset first(season.Year, season.Month, 1);
    return {type, _clock.AsLocal(first).ToUnixTimeMilliseconds(),
            _clock.AsLocal(first.AddMonths(1)).ToUnixTimeMilliseconds()};
}

Observable<Unit> SocialStatsSource::Changes() {
    std::vector<Observable<Unit>> sources = {
        _talents.Level().Skip(1).AsUnit(),
        _equipment.EquipmentLevel().Skip(1).AsUnit(),
        _leagueEvent.RewardsClaimed().Skip(1).AsUnit(),
        _leagueEvent.CurrentLeague().Skip(1).AsUnit(),
        _progress.Normal().CurrentChapter().Skip(1).AsUnit(),
        _progress.Hard().CurrentChapter().Skip(1).AsUnit(),
        _scenes.CurrentSceneIndex().Skip(1).Filter([](SceneIndex scene) { return scene == SceneIndex::Main; }).AsUnit(),
        PremiumPassActivated(),
        _loginStreak.CurrentStreakDays().Skip(1).AsUnit(),
        // Only a bounty claimed counts; the totals grow with the bestiary and are nothing to send.
        _collection.BountyProgress()
            .Pairwise()
            .Filter([](const std::pair<CollectionProgressDTO, CollectionProgressDTO>& change) {
                const auto& [before, after] = change;
                return after.RegularAndEliteEnemiesBountiesCompleted() >
                           before.RegularAndEliteEnemiesBountiesCompleted() ||
                       after.Bosses.EnemiesBountiesCompleted > before.Bosses.EnemiesBountiesCompleted;
            })
            .AsUnit(),
        _adventure.Progress().ObserveCountChanged().AsUnit(),
        // The stage held at sign-in counts too: it is sent again once the first changes have settled.
        _arena.Progress().AsUnit(),
    };
    for (IHeroPersistence* hero : _heroes.Heroes().Values())
        sources.push_back(hero->Level().Skip(1).AsUnit());
    return Merge(sources);
}

const ReactiveProperty<HeroId>& SocialStatsSource::SelectedHero() {
    return _heroes.SelectedHeroId();
}

Observable<Unit> SocialStatsSource::PremiumPassActivated() {
    return _battlePass.IsPremiumActive().Skip(1).Filter([](bool active) { return active; }).AsUnit();
}

bool SocialStatsSource::BelongsTo(const std::string& userId) {
    return LinkedAccountOf(_savegames.Savegame()) == userId;
}

} // namespace brackwold
