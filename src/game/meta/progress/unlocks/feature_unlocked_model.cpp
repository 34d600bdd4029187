/*
 * Keeps a queue of the pop-ups whose chapter has been reached and that are not yet marked as seen,
 * and raises a flag when the panel may show them. A change of the normal chapter rebuilds the
 * queue, while a free main screen raises the flag. The panel then drains the queue, marks chapters
 * as seen and lowers the flag through PanelClosed.
 */
#include "game/meta/progress/unlocks/feature_unlocked_model.h"

#include "base/reactive/combine.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void FeatureUnlockedModel::Initialize() {
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { UpdateUnseenPopUpsData(chapter); })
        .AddTo(_disposer);

    const auto isOnMainScreen = _scenes.OnSceneInitialized().Map(
        [this](SceneIndex scene) { return scene == SceneIndex::Main && !_progress.RunInProgress(); });
    CombineLatest([](bool onMainScreen, bool anyPanel) { return onMainScreen && !anyPanel; }, isOnMainScreen,
                  _panels.AnyPanelsOpen())
        .Filter([this](bool isFree) { return isFree && !_scenes.Loading(); })
        .Subscribe([this] { _showPanelRequested.Set(!_unseen.empty()); })
        .AddTo(_disposer);
}

const FeatureUnlockPopUpData* FeatureUnlockedModel::GetNextFeatureUnlockPopUpDataFromQueue() {
    if (_unseen.empty())
        return nullptr;
    const FeatureUnlockPopUpData* next = _unseen.front();
    // Popping does not mark the pop-up as seen, so a rebuild before SetNewFeatureSeen queues it
    // again.
    _unseen.pop_front();
    return next;
}

// News waits for a main screen with no run to resume, so only there does it hold anything back.
bool FeatureUnlockedModel::AnnouncementPending() const {
    return _showPanelRequested.Value() || (!_unseen.empty() && !_progress.RunInProgress());
}

void FeatureUnlockedModel::SetNewFeatureSeen(int chapter) {
    _progress.MarkNewFeatureAsSeen(chapter);
}

void FeatureUnlockedModel::PanelClosed() {
    _showPanelRequested.Set(false);
}

void FeatureUnlockedModel::UpdateUnseenPopUpsData(int highestChapter) {
    _unseen.clear();
    for (const FeatureUnlockPopUpData& popUp : _config.FeatureUnlockPopUps) {
        // With chapter 3 reached and pop-ups for chapters 1, 3 and 5, of which 1 has been seen,
        // just the one for 3 is queued.
        if (popUp.Chapter <= highestChapter && !_progress.HasFeatureUnlockedPopupBeenSeen(popUp.Chapter))
            _unseen.push_back(&popUp);
    }
    std::ranges::stable_sort(_unseen, {}, &FeatureUnlockPopUpData::Chapter);
}

} // namespace brackwold
