#pragma once

#include "base/tween/tween.h"
#include "game/shop/packages/chapter_reward_track_views.h"
#include "game/ui/panels/panel_presenter.h"

#include <vector>

namespace brackwold {

class IIapService;
class INewYearsBoostModel;
struct AreaConfig;
struct NewYearsBoostConfig;
struct NewYearsBoostRewardData;

/// One step of the boost's track: the chapter to beat, the gems, and a claim once beaten.
class NewYearsBoostRewardView final : public ChapterRewardStepView {
public:
    /// The current chapter is the last one beaten in the boost's mode.
    void Setup(const std::string& label, int currentChapter, int chapterOffsetStart, int iconIndex, bool claimed,
               const NewYearsBoostRewardData& reward);
    void UpdateRewardClaimedStatus(bool claimed);

    COMPONENT(NewYearsBoostRewardView);
};

/// The track's column takes the room that the purchase frame, or the bought one, leaves.
class NewYearsBoostPanelView final : public ChapterRewardTrackPanelView {
public:
    NewYearsBoostRewardView& AddReward() { return AddStep<NewYearsBoostRewardView>(); }
    void SetSecondsLeft(const std::string& text) { _secondsLeft->SetText(text); }

private:
    Label* _secondsLeft = nullptr;

    COMPONENT(NewYearsBoostPanelView, _secondsLeft);
};

/// The boost's panel: its time left, the price or that it is bought, and the track, built once a main-screen scope
/// from the state of that moment. Before the purchase a tap on a reached step points at the price.
class NewYearsBoostPanelPresenter final : public PanelPresenter<NewYearsBoostPanelView> {
private:
    void InitializeView() override;
    void AddReward(const NewYearsBoostRewardData& reward, const std::string& label, int highest, int offsetStart,
                   int iconIndex);
    void OnRewardViewButtonClicked(const NewYearsBoostRewardData& reward);

    INewYearsBoostModel& _model = Inject();
    const NewYearsBoostConfig& _config = Inject();
    const AreaConfig& _areas = Inject();
    IIapService& _iap = Inject();
    std::vector<NewYearsBoostRewardView*> _views;
    Tween _punch;
};

} // namespace brackwold
