#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/progress_bar.h"
#include "game/shop/packages/chapter_reward_track_views.h"
#include "game/ui/panels/panel_presenter.h"

#include <vector>

namespace brackwold {

class IAudioService;
class IGrowthFundModel;
class IIapService;
struct GrowthFundConfig;
struct GrowthFundRewardData;

/// One step of the fund's track: the chapter to reach, how far the player is, the amount, and a claim once reached.
class GrowthFundRewardView final : public ChapterRewardStepView {
public:
    void Setup(int highestChapter, int position, bool claimed, const GrowthFundRewardData& reward);
    void UpdateRewardClaimedStatus(bool claimed);

private:
    void SetProgress(int current, int max);

    Label* _progressText = nullptr;
    ProgressBar* _progressBar = nullptr;

    COMPONENT(GrowthFundRewardView, _progressText, _progressBar);
};

class GrowthFundPanelView final : public ChapterRewardTrackPanelView {
public:
    GrowthFundRewardView& AddReward() { return AddStep<GrowthFundRewardView>(); }
    void SetDescription(const std::string& text) { _description->SetText(text); }

private:
    Label* _description = nullptr;

    COMPONENT(GrowthFundPanelView, _description);
};

/// The fund's panel: the track, with a claim on each reached step once bought; before that a tap on a reached step
/// points at the purchase and says what it would pay.
class GrowthFundPanelPresenter final : public PanelPresenter<GrowthFundPanelView> {
private:
    void InitializeView() override;
    void OnRewardViewButtonClicked(const GrowthFundRewardData& reward);

    IGrowthFundModel& _model = Inject();
    const GrowthFundConfig& _config = Inject();
    IIapService& _iap = Inject();
    std::vector<GrowthFundRewardView*> _views;
    /// Points at the purchase when a step is tapped before it.
    Tween _punch;
};

} // namespace brackwold
