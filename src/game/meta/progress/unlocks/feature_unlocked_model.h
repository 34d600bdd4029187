/*
 * Declares the model that joins progress, scenes and panels into one request to show news. It
 * holds the queue in memory, while what has been seen is kept by the progress persistence, from
 * which the queue can be rebuilt.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/progress/unlocks/i_feature_unlocked_model.h"

#include <deque>

namespace brackwold {

class IPanelManagementService;
class IProgressPersistence;
class ISceneManagementService;
struct FeatureUnlockConfig;

class FeatureUnlockedModel final : public IFeatureUnlockedModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<bool>& ShowPanelRequested() const override { return _showPanelRequested; }
    bool AnnouncementPending() const override;
    const FeatureUnlockPopUpData* GetNextFeatureUnlockPopUpDataFromQueue() override;
    void SetNewFeatureSeen(int chapter) override;
    void PanelClosed() override;

private:
    void UpdateUnseenPopUpsData(int highestChapter);

    IDisposer& _disposer = Inject();
    const FeatureUnlockConfig& _config = Inject();
    IPanelManagementService& _panels = Inject();
    IProgressPersistence& _progress = Inject();
    ISceneManagementService& _scenes = Inject();
    // Points at the entries of the config's own list, so that list must stay in place while
    // anything is queued.
    std::deque<const FeatureUnlockPopUpData*> _unseen;
    ReactiveProperty<bool> _showPanelRequested;
};

} // namespace brackwold
