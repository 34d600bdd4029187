/*
 * Turns a completed run into saved progress. Arena, adventure and boss-event runs are recorded in
 * the handler of the completion event; for other modes the handler returns and Record is left to a
 * later call. Record clears the run and then branches by mode, with campaign chapters going
 * through RecordChapter.
 */
#include "game/run/results/run_completion_model.h"

#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/services/analytics/i_analytics_service.h"

#include <utility>

namespace brackwold {

void RunCompletionModel::Initialize() {
    _events.OnRunCompleted()
        .Subscribe([this] {
            const GameMode mode = _level.GameMode();
            if (mode != GameMode::Arena && mode != GameMode::Adventure && mode != GameMode::BossEvent)
                return;
            if (mode == GameMode::BossEvent)
                TrackBossFight();
            Record();
        })
        .AddTo(_disposer);
}

void RunCompletionModel::TrackBossFight() {
    // The old best is read before Track, which records this fight. Without a record it counts as
    // 0.
    const BossEventSavegame* record = _bossEvents.TryGetSavegame(_levelState.BossEvent().Settings.Id);
    _bossEventBestBefore = record ? record->BestScore : 0;
    _matchStatistics.Track(GameMode::BossEvent, _level.CurrentChapter(), true);
}

bool RunCompletionModel::HasOneTimeRewards() const {
    const IChapterProgressPersistence* chapters = _progress.TryGetChapterProgress(_levelState.GameMode());
    const int chapter = _levelState.SelectedChapter();
    // False for a mode without chapter progress, for a replayed chapter and once the rewards were
    // collected.
    return chapters && chapter == chapters->CurrentChapter().Value() &&
           !chapters->IsOneTimeRewardCollectedInChapter(chapter);
}

void RunCompletionModel::Record() {
    // The exchange returns the old value: the first call gets false and goes on, and any later one
    // stops here.
    if (std::exchange(_isRecorded, true))
        return;
    _progress.ClearRun();
    const GameMode mode = _levelState.GameMode();
    const AdventureLevel& adventure = _levelState.Adventure();
    if (IsCampaign(mode))
        RecordChapter();
    else if (mode == GameMode::Arena)
        _arena.UpdateProgress(_levelState.Arena().ArenaId, _levelState.Arena().Stage);
    else if (mode == GameMode::Adventure && _adventure.AdventureId().Value() == adventure.AdventureId)
        _adventure.UpdateProgress(adventure.TileId, adventure.Stage, adventure.AdventureId, false);
}

void RunCompletionModel::RecordChapter() {
    const GameMode mode = _levelState.GameMode();
    IChapterProgressPersistence& chapters = *_progress.TryGetChapterProgress(mode);
    const int chapter = chapters.CurrentChapter().Value();
    // With chapter 7 current, winning chapter 5 again changes nothing.
    if (_levelState.SelectedChapter() != chapter)
        return;
    // Must come before the increment: HasOneTimeRewards compares the selected chapter with the
    // current one, and they would differ once 7 had become 8.
    if (HasOneTimeRewards())
        _rewards.ClaimOneTimeRewards();
    chapters.IncrementCurrentChapter();
    _analytics.TrackChapterComplete(mode, chapter);
    _levelState.SelectChapter(mode, chapters.CurrentChapter().Value());
}

} // namespace brackwold
