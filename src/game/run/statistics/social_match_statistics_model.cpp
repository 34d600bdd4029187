/*
 * Closes the books on a run: Track reads the run's models into one TrackedRun, passes it to the
 * lifetime statistics, records the best score, and then reports to the guild or the boss event if
 * the mode calls for it. RecordBestScore can also be called by itself, and the two share a flag so
 * that the score goes out once. Playground runs leave no trace in either.
 */
#include "game/run/statistics/social_match_statistics_model.h"

#include "game/app/stats/i_stat.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/hud/statistics/i_high_score_statistics_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

namespace {

template <typename Models>
PickedLevels LevelsOf(const Models& models) {
    PickedLevels levels;
    for (const auto& [id, model] : models) {
        // Inactive entries are left out, so a missing id means that it was not picked.
        if (model->IsActive())
            levels[static_cast<int>(id)] = model->Level().Value();
    }
    return levels;
}

} // namespace

void SocialMatchStatisticsModel::Track(GameMode gameMode, int chapter, bool isWon) {
    if (IsPlayground(gameMode))
        return;
    // Gathered once, so the guild below receives the same number as the lifetime statistics.
    const TrackedRun run = Gather(gameMode, isWon);
    _statistics.Track(run);
    RecordBestScore(gameMode, chapter);
    if (gameMode == GameMode::GuildMission)
        _guild.PersistRun(_levelState.GuildMission().Settings.Id, run.EnemiesKilled);
    else if (gameMode == GameMode::BossEvent)
        ReportBossEvent();
}

void SocialMatchStatisticsModel::RecordBestScore(GameMode gameMode, int chapter) {
    // The playground test comes first, so such a call does not use up the flag. The exchange sets
    // the flag and returns its old value: the first call sees false and goes on, a second sees
    // true and returns.
    if (IsPlayground(gameMode) || std::exchange(_isScoreRecorded, true))
        return;
    // A dungeon is scored by kills, the other modes by total damage.
    _progress.TrySetBestScoreForChapter(chapter, gameMode,
                                        gameMode == GameMode::Dungeon ? _runStatistics->TotalEnemiesKilled()
                                                                      : _highScore->TotalDamageDone());
}

TrackedRun SocialMatchStatisticsModel::Gather(GameMode gameMode, bool isWon) const {
    return {
        .Mode = gameMode,
        .IsWin = isWon,
        .Coins = _rewards->RewardsReceivedTotal().GetValueOrDefault(CurrencyType::Coins),
        .BonusWaveCoins = static_cast<std::int64_t>(_rewards->CoinRushCoinsStat().Value()),
        .EnemiesKilled = gameMode == GameMode::GuildMission ? static_cast<int>(_rewards->CollectedGuildPoints().Value())
                                                            : _runStatistics->TotalEnemiesKilled(),
        .Level = _playerLevel->Level().Value(),
        .Weapons = LevelsOf(_powerUps->Weapons()),
        .Tomes = LevelsOf(_powerUps->Tomes()),
    };
}

void SocialMatchStatisticsModel::ReportBossEvent() {
    const BossEventSettings& event = _levelState.BossEvent().Settings;
    _collection.RegisterEnemyKill(EnemyId::Boss(event.Boss));
    _bossEvents.IncrementRunsCompleted(event.Id);
    // One is added to the index of the health bar, so index 0 is reported as 1 and index 4 as 5.
    _bossEvents.TryUpdateScore(event.Id, static_cast<std::int64_t>(_bossDamage->DamageDealt().Value()),
                               _bossDamage->CurrentHealthBarIndex().Value() + 1, _levelState.SelectedHero());
}

} // namespace brackwold
