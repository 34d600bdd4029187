/*
 * Holds one set of enemy factors, which starts as the chapter's and then changes as the level
 * runs. Initialize picks a ramp by game mode; each ramp works out its two ends and hands them to
 * Ramp, which overwrites the factors whenever its clock gives a value. The coin rush follows the
 * wave's time and the other ramps the run's. A boss event has no ramp, as FixedTick copies its
 * factors instead.
 */
#include "game/meta/chapters/chapter_scaling_model.h"

#include "base/inject/container.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/schedule/schedule_override.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

void ChapterScalingModel::Initialize() {
    switch (_level.GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard:
        // Nothing ramps until the wave index reaches a coin rush. First() ends the subscription
        // there, so a later change of wave can't start a second ramp over the same factors.
        _level.CurrentWaveIndex()
            .Filter([this] { return _level.WaveType() == WaveType::CoinRush; })
            .First()
            .Subscribe([this] { RampCoinRush(); })
            .AddTo(_disposer);
        return;
    case GameMode::Dungeon: return RampDungeon();
    case GameMode::GuildMission: return RampGuildMission();
    case GameMode::Adventure: return RampAdventure();
    case GameMode::Arena: return RampArena();
    case GameMode::HeroPlayground:
    case GameMode::TestPlayground:
    case GameMode::BossEvent: return;
    default: ThrowUnsupportedMode(_level.GameMode());
    }
}

// In a boss event, a factor set by hand lasts only until the next fixed tick.
void ChapterScalingModel::FixedTick() {
    if (_level.GameMode() == GameMode::BossEvent)
        _factors = _bossEvent->EnemyFactors();
}

int ChapterScalingModel::HighestUnlockedChapter() const {
    return _progress.Normal().CurrentChapter().Value();
}

EnemyStatMultiplierData ChapterScalingModel::ChapterFactors() const {
    return _level.ChapterData().EnemyFactors();
}

void ChapterScalingModel::Ramp(Factors from, Factors to, const EventScalingSettings& scaling,
                               const Observable<float>& clock) {
    // The ends and the settings are captured by value, because callers pass temporaries that are
    // gone by the time the clock fires again.
    clock
        .Subscribe([this, from, to, scaling](float seconds) {
            _factors = {scaling.Evaluate(from.Health, to.Health, seconds),
                        scaling.Evaluate(from.Damage, to.Damage, seconds),
                        scaling.Evaluate(from.Speed, to.Speed, seconds)};
        })
        .AddTo(_disposer);
}

void ChapterScalingModel::RampCoinRush() {
    // value() throws when the level has no bonus wave config. The scales in it are the end values
    // themselves, while the other ramps get theirs by multiplying.
    const BonusWaveConfig& bonus = _level.LevelConfig().BonusWaveConfig.value();
    // The clock still shows the wave before, so only its changes count.
    Ramp(ChapterFactors(), {bonus.MaxHpScale, bonus.MaxDamageScale, bonus.MaxSpeedScale}, bonus.ScalingSettings,
         _level.WaveTime().Changes());
}

void ChapterScalingModel::RampDungeon() {
    const auto& config = _modes.Resolve<const TimeLimitedEventConfig>();
    float damage = _chapters.GetChapterData(HighestUnlockedChapter(), GameMode::Normal).EnemyDamageFactor;
    // Once hard mode is unlocked, the stronger of the two campaigns counts: a damage factor of 3
    // in Normal and 5 in Hard gives 5. GetChapterData clamps chapter numbers past the last.
    if (HighestUnlockedChapter() >= _modes.Resolve<const FeatureUnlockConfig>().HardModeUnlockChapter) {
        const int hardChapter = _progress.Hard().CurrentChapter().Value();
        damage = std::max(damage, _chapters.GetChapterData(hardChapter, GameMode::Hard).EnemyDamageFactor);
    }
    // Health and speed stay at 1, so campaign progress raises only the damage.
    const Factors campaign{.Damage = damage};
    // The ramp starts from the league below, so league 3 starts from league 2. League 1 has none
    // below it and takes its own settings.
    const ChapterData& previousLeague =
        config.GetLeagueSettings(std::max(1, _state.DungeonEvent().League - 1)).ChapterData;
    Ramp(previousLeague.EnemyFactors() * campaign, ChapterFactors() * campaign, config.EventScalingSettings(),
         _level.RunTime());
}

void ChapterScalingModel::RampGuildMission() {
    // Runs read the authored schedule: the operators' bundle ends with the main screen.
    const auto& config = _modes.Resolve<IOverrideableConfigBase<GuildMissionScheduleConfig>>().Config();
    const Factors league = config.GetLeagueScalingSettings(_state.GuildMission().GuildLeague).Factors();
    // The chapter's factors come in over the run: with a league health of 2 and a chapter health
    // of 3, enemies go from 2 to 6.
    Ramp(league, league * ChapterFactors(), config.ScalingSettings, _level.RunTime());
}

void ChapterScalingModel::RampAdventure() {
    const auto& config = _modes.Resolve<const AdventureModeConfig>();
    const Factors from = ChapterFactors() * _modes.Resolve<IAdventureModel>().GetChapterDifficulty(
                                                _state.Adventure().AdventureId, HighestUnlockedChapter());
    // The end is a multiple of the start: a chapter health of 2 at difficulty 1.5 starts at 3, and
    // a multiplier of 4 takes it to 12. The settings are built from this chapter's own wave time,
    // without the bonus wave.
    Ramp(from, from * config.DifficultyMultipliers, {_level.ChapterData().TotalDuration(), config.DifficultyCurve},
         _level.RunTime());
}

void ChapterScalingModel::RampArena() {
    const ArenaEventsConfig& config = _modes.Resolve<const IArenaModeConfig>().EventsConfig();
    const Factors from = ChapterFactors() * config.GetChapterDifficulty(HighestUnlockedChapter());
    Ramp(from, from * config.EnemyMaxFactors(), config.ScalingSettings, _level.RunTime());
}

} // namespace brackwold
