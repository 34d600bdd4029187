/*
 * Decides when a run is stored, depending on its mode. Campaign runs store their last snapshot
 * again before an ad, guild and arena runs take a new one, and the long event modes use
 * checkpoints driven by ads and a timer. The snapshot itself is written by the resume model.
 */
#include "game/run/level/resume/event_run_model.h"

#include "game/app/logging/i_logger.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"
#include "game/services/ads/i_ad_service.h"

namespace brackwold {

namespace {

constexpr double CheckPointInterval = 120;
/// The share of a wave after which no checkpoint is made.
constexpr float LastCheckPointProgress = 0.9f;

} // namespace

void EventRunModel::Initialize() {
    const Observable<Unit> beforeAd = _ads.OnBeforeAdStarts();
    switch (_level.GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard: beforeAd.Subscribe([this] { KeepLastSnapshot(); }).AddTo(_disposer); break;
    case GameMode::TestPlayground:
    case GameMode::HeroPlayground: break;
    case GameMode::GuildMission:
    case GameMode::Arena: beforeAd.Subscribe([this] { _resume.PersistProgress(); }).AddTo(_disposer); break;
    case GameMode::Dungeon:
    case GameMode::Adventure:
    case GameMode::BossEvent:
        beforeAd.Subscribe([this] { Checkpoint(true); }).AddTo(_disposer);
        _timer.OnExpire().Subscribe([this] { Checkpoint(false); }).AddTo(_disposer);
        _timer.StartFromNow(CheckPointInterval);
        break;
    default: _logger.Error("{} not implemented!", _level.GameMode());
    }
}

// No new snapshot is taken: the stored one is persisted again, which makes a fresh run resumable
// although RunResumeModel cleared it at the start.
void EventRunModel::KeepLastSnapshot() {
    if (const RunSavegame* run = _progress.RunSavegame(); run && !_level.IsLevelCompleted() && !_level.IsGameOver())
        _progress.PersistRun(*run);
}

// At a progress of 0.95 nothing is stored and the timer is not restarted; at exactly 0.9 a
// checkpoint is still made.
void EventRunModel::Checkpoint(bool isSilent) {
    if (_level.IsLevelCompleted() || _level.CurrentWaveProgress().Value() > LastCheckPointProgress)
        return;
    _resume.PersistProgress();
    _reshuffles->ResetReshufflesCount();
    _checkpointReached.OnNext(isSilent);
    // Counts anew after an ad as well: an ad at 70 seconds moves the next timed checkpoint from
    // 120 to 190.
    _timer.StartFromNow(CheckPointInterval);
}

} // namespace brackwold
