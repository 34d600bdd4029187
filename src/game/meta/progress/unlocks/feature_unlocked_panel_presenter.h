#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAudioService;
class IFeatureUnlockedModel;
class NewFeatureView;

class FeatureUnlockedPanelView final : public PanelView {
public:
    Node* Header = nullptr;
    Label* HeaderText = nullptr;
    Node* Features = nullptr;
    Widget* ContinueHint = nullptr;

    COMPONENT(FeatureUnlockedPanelView, Header, HeaderText, Features, ContinueHint);
};

/// Announces new features in batches. A tap hurries the feature that is being revealed, or moves on after the last.
class FeatureUnlockedPanelPresenter final : public PanelPresenter<FeatureUnlockedPanelView> {
    void Initialize() override;
    void InitializeView() override;

    Task<> ShowAll();
    /// False when there was none left. A batch counts as seen once it has been tapped past, so that a game quit while
    /// it is still being revealed shows it again on the next launch.
    bool TakeBatch();
    Tween ShowHeader();
    Task<> Reveal(NewFeatureView* feature);

    IAudioService& _audio = Inject();
    IFeatureUnlockedModel& _model = Inject();
    IViewPool<NewFeatureView>& _pool = Inject();
    ITransientDisposer& _batchLifetime = Inject();
    std::vector<NewFeatureView*> _batch;
    std::vector<int> _batchChapters;
    bool _skipRequested = false;
};

} // namespace brackwold
