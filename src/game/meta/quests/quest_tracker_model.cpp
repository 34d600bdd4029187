/*
 * Holds one tracked quest and announces the completion of the others.
 */
#include "game/meta/quests/quest_tracker_model.h"

namespace brackwold {

namespace {

// Keeps a completed quest tracked long enough for DisplayCompleted to recognise and skip it.
constexpr int ForgetAfterFrames = 5;

} // namespace

void QuestTrackerModel::TrackQuest(QuestPtr quest) {
    // Otherwise the former quest's completion would clear the new one.
    _watch.Clear();
    _tracked = std::move(quest);
    _tracked->IsCompleted().IfTrue().DelayFrames(ForgetAfterFrames).Subscribe([this] { Clear(); }).AddTo(_watch);
}

void QuestTrackerModel::Clear() {
    _watch.Clear();
    _tracked = nullptr;
}

void QuestTrackerModel::DisplayCompleted(const QuestPtr& quest) {
    if (quest != _tracked)
        _completed.OnNext(quest);
}

} // namespace brackwold
