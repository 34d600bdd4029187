/*
 * Gathers the figures of a run from the level, player, power-up and boss models into one snapshot,
 * then opens the statistics panel with it through a trigger. DisplayStatistics fills the general
 * figures itself and leaves power-ups and mode-specific figures to two helpers. The models are
 * only read.
 */
#include "game/run/statistics/gameplay_statistics_panel_model.h"

#include "base/math/scalar.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

void GameplayStatisticsPanelModel::DisplayStatistics(bool canShare) {
    constexpr float Percent = 100;
    GameStatisticsDTO snapshot;
    // Comes before the helpers, since AddEventFigures reads the mode from the snapshot.
    snapshot.GameMode = _level.GameMode();
    snapshot.Chapter = _level.CurrentChapter();
    snapshot.Hero = _levelState.SelectedHero();
    snapshot.Level = _playerLevel.Level().Value();
    snapshot.EnemiesDefeatedCount = _level.EnemiesDefeatedCount();
    snapshot.WaveCount = _level.WaveCount();
    // Leave to share is also taken as the sign that the run has ended, which matters to a guild
    // mission.
    snapshot.WavesDefeated = WavesDefeated(canShare);
    // Rounds to whole percents but stays a fraction: 0.456 becomes 45.6, then 46, then 0.46.
    snapshot.CurrentWaveProgress = RoundToInt(_level.CurrentWaveProgress().Value() * Percent) / Percent;
    snapshot.Modifiers = _levelState.GameplayModifiers();
    // Adds an entry for every wave, with the default for one that has no reward, so that an
    // entry's index is its wave.
    for (int wave = 0; wave < snapshot.WaveCount; ++wave)
        snapshot.CoinRewardPerWave.push_back(_rewards.CoinRewardPerWave().GetValueOrDefault(wave));
    AddPowerUps(snapshot);
    AddEventFigures(snapshot);
    // A playground run can't be shared, whatever the caller allows.
    _trigger.Open({snapshot, canShare && !IsPlayground(snapshot.GameMode)});
}

void GameplayStatisticsPanelModel::AddPowerUps(GameStatisticsDTO& snapshot) const {
    for (const auto& [id, tome] : _powerUps.Tomes()) {
        // Inactive tomes and weapons are left out, so the lists may be empty.
        if (tome->IsActive())
            snapshot.Tomes.push_back({.Level = tome->Level().Value(), .TomeId = id});
    }
    for (const auto& [id, weapon] : _statistics.StatsPerWeapon()) {
        if (!weapon->IsActive())
            continue;
        snapshot.Weapons.push_back({.Level = weapon->WeaponLevel(),
                                    .DamagePerSecond = weapon->DamagePerSecond(),
                                    .TotalDamage = weapon->TotalDamage(),
                                    .TotalDirectDamage = weapon->TotalDirectDamage(),
                                    .TotalSecondaryDamage = weapon->TotalSecondaryDamage(),
                                    .WeaponId = id,
                                    .Kills = weapon->TotalKills()});
    }
}

void GameplayStatisticsPanelModel::AddEventFigures(GameStatisticsDTO& snapshot) const {
    snapshot.CurrentLeague = _levelState.DungeonEvent().League;
    snapshot.DamageDealtToBoss = static_cast<std::int64_t>(_bossDamage.DamageDealt().Value());
    // Leaves ShrineModifiers without a value in the other modes, which is distinct from an
    // adventure with an empty list.
    if (snapshot.GameMode != GameMode::Adventure)
        return;
    const AdventureLevel& adventure = _levelState.Adventure();
    snapshot.AdventureStage = adventure.Stage;
    snapshot.AdventureIsHard = adventure.Settings.IsHard;
    snapshot.ShrineModifiers = adventure.ShrineModifiers;
}

int GameplayStatisticsPanelModel::WavesDefeated(bool hasRunEnded) const {
    // A guild mission counts as one wave, defeated when the run ends.
    if (_level.GameMode() == GameMode::GuildMission)
        return hasRunEnded ? 1 : 0;
    // The index counts from 0, so it equals the number of waves before the current one: at index 4
    // it is 4, and 5 once that wave is cleared.
    return _level.CurrentWaveIndex().Value() + (_level.IsWaveCleared().Value() ? 1 : 0);
}

} // namespace brackwold
