/*
 * Puts quest lines on the run's HUD. Initialize shows the quest tracked at that moment, whose line
 * follows its progress, and then listens for other quests that complete. Both paths spawn a line
 * through ShowLine and end in ShowCompleted, which plays the effect, waits and gives the line
 * back.
 */
#include "game/meta/quests/quest_tracker_presenter.h"

#include "base/tasks/waits.h"
#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/quests/i_quest_tracker_model.h"
#include "game/meta/quests/quest_description_builder.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/i_gameplay_hud_hosts.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

namespace {

constexpr float PopSeconds = 0.35f;

} // namespace

void QuestTrackerPresenter::Initialize() {
    // Quests gain nothing in the playground, so there is nothing to show.
    if (IsPlayground(_level.GameMode()))
        return;
    if (const QuestPtr tracked = _tracker.QuestTracked())
        TrackQuest(tracked);
    _tracker.QuestCompletedObservable()
        .Subscribe([this](const QuestPtr& quest) { ShowCompleted(&ShowLine(*quest)).Forget(); })
        .AddTo(_disposer);
}

void QuestTrackerPresenter::TrackQuest(const QuestPtr& quest) {
    QuestTrackerView& line = ShowLine(*quest);
    quest->Progress()
        .Changes()
        // By pointer, as the quest owns this subscription: it only runs while the quest lives.
        .Subscribe(
            [this, &line, model = quest.get()] { line.Description->SetText(_descriptions.DescribeProgress(*model)); })
        .AddTo(_disposer);
    // The tracker leaves the tracked quest out of its completed stream, so this line has to watch
    // for completion itself.
    quest->IsCompleted().IfTrue().Subscribe([this, &line] { ShowCompleted(&line).Forget(); }).AddTo(_disposer);
}

QuestTrackerView& QuestTrackerPresenter::ShowLine(const IQuestModel& quest) {
    QuestTrackerView& line = _lines.Spawn(&_hud.TopHost());
    line.Icon->SetSprite(quest.QuestType() == QuestType::Weekly ? "ui/tile_blue" : "ui/tile_orange");
    line.Description->SetText(_descriptions.DescribeProgress(quest));
    // A pooled line may come back with its mark still on from ShowCompleted.
    line.Complete->SetActive(false);
    return line;
}

Task<> QuestTrackerPresenter::ShowCompleted(QuestTrackerView* line) {
    line->Complete->SetActive(true);
    // Unscaled time lets the pop play even when the game's time is slowed or stopped.
    TweenScale(*line->Complete, 1, PopSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
    _audio.PlaySfx(SfxClipType::QuestComplete);
    co_await AwaitSeconds(_config.TrackCompleteHideDelay);
    _lines.Despawn(*line);
}

} // namespace brackwold
