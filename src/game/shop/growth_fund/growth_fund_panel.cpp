/*
 * Builds one row for each configured reward and turns taps on the rows into claims or a pointer to
 * the purchase. The presenter fills each row from the model once, then leaves later changes to the
 * ChapterRewardTrack subscriptions, which are tied to the panel's lifetime. A tap is decided by
 * the purchase state at that moment.
 */
#include "game/shop/growth_fund/growth_fund_panel.h"

#include "game/services/purchases/i_iap_service.h"
#include "game/shop/growth_fund/growth_fund_config.h"
#include "game/shop/growth_fund/i_growth_fund_model.h"
#include "game/shop/packages/chapter_reward_track.h"
#include "game/ui/format/formatter.h"

#include <fmt/format.h>

namespace brackwold {

void GrowthFundRewardView::Setup(int highestChapter, int position, bool claimed, const GrowthFundRewardData& reward) {
    SetLabel(Formatter::GrowthFundReachChapter(reward.Chapter));
    SetProgress(highestChapter, reward.Chapter);
    SetGemIconIndex(position);
    // Comes after SetProgress, which passes the reach on through SetReach, because the choice of
    // visible parts depends on _targetReached.
    UpdateRewardClaimedStatus(claimed);
    SetAmount(reward.RewardAmount);
}

void GrowthFundRewardView::SetProgress(int current, int max) {
    _progressText->SetText(Formatter::XoutY(current, max));
    _progressBar->SetFraction(SetReach(current, max));
}

// Shows one of three states: the claimed image, the button for a reached step, or the bar and text
// for an unreached one. Claimed wins, so a claimed step that is also reached shows no button.
void GrowthFundRewardView::UpdateRewardClaimedStatus(bool claimed) {
    _claimedImage->SetActive(claimed);
    _button->SetVisible(!claimed && _targetReached);
    _progressBar->SetActive(!claimed && !_targetReached);
    _progressText->SetActive(!claimed && !_targetReached);
}

void GrowthFundPanelPresenter::InitializeView() {
    GrowthFundPanelView& view = View();
    view.SetDescription(Formatter::GrowthFundDescription(_config.TotalGemRewardCount));
    view.SetOfferValue(Formatter::OfferValue(_config.OfferValue));
    const int highest = _model.HighestUnlockedChapter();
    const auto& claimed = _model.GrowthFundChapterRewardsClaimed();
    for (std::size_t position = 0; position < _config.RewardData.size(); ++position) {
        const GrowthFundRewardData& reward = _config.RewardData[position];
        GrowthFundRewardView& row = view.AddReward();
        _views.push_back(&row);
        row.Setup(highest, static_cast<int>(position), _model.HasRewardBeenClaimed(reward), reward);
        // The handler refers to the element inside _config.RewardData, not to a copy, so that list
        // must stay in place while the panel lives.
        row.Button()
            .OnButtonClicked()
            .Subscribe([this, &reward] { OnRewardViewButtonClicked(reward); })
            .AddTo(Lifetime());
        ChapterRewardTrack::FollowClaim(claimed, reward.Chapter, row, Lifetime());
    }
    _punch = ChapterRewardTrack::FollowPurchase(view, _model, _iap, Lifetime());
    // Needs _views complete, so it follows the loop.
    ChapterRewardTrack::FollowPurchaseOnSteps(_model.IsPurchased(), _views, Lifetime());
}

void GrowthFundPanelPresenter::OnRewardViewButtonClicked(const GrowthFundRewardData& reward) {
    if (_model.IsPurchased().Value()) {
        // The model ignores the call if the step is unreached or already claimed, so no check is
        // needed here.
        _model.Claim(reward);
        return;
    }
    ChapterRewardTrack::PointAtPurchase(_punch, View());
}

} // namespace brackwold
