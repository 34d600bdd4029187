/*
 * Builds the boost's reward track once and then lets subscriptions keep it current. InitializeView
 * reads the mode, the highest chapter and the start, ranks the amounts for the icons, and has
 * AddReward create, fill and wire a row for each configured reward. A tap comes back through
 * OnRewardViewButtonClicked, which claims or points at the price. The subscriptions are tied to
 * the presenter's lifetime.
 */
#include "game/shop/new_years_boost/new_years_boost_panel.h"

#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "game/shop/packages/chapter_reward_track.h"
#include "game/ui/format/formatter.h"

#include <algorithm>

namespace brackwold {

void NewYearsBoostRewardView::Setup(const std::string& label, int currentChapter, int chapterOffsetStart, int iconIndex,
                                    bool claimed, const NewYearsBoostRewardData& reward) {
    SetLabel(label);
    // Comes before the claimed status, which reads _targetReached to dress the button. A start of
    // 40 and an offset of 5 give the target 45.
    SetReach(currentChapter, chapterOffsetStart + reward.ChapterOffset);
    SetGemIconIndex(iconIndex);
    UpdateRewardClaimedStatus(claimed);
    SetAmount(reward.RewardAmount);
}

// A claimed step hides its button and returns early, leaving theme and text as they were; they are
// set again only by a call with false.
void NewYearsBoostRewardView::UpdateRewardClaimedStatus(bool claimed) {
    _claimedImage->SetActive(claimed);
    _button->SetVisible(!claimed);
    if (claimed)
        return;
    _button->SetInteractable(_targetReached);
    _button->SetTheme(_targetReached ? ButtonTheme::Green : ButtonTheme::Gray);
    _button->SetText(_targetReached ? ScriptLocalization::growth_fund_reward_get() : ScriptLocalization::locked());
}

void NewYearsBoostPanelPresenter::InitializeView() {
    NewYearsBoostPanelView& view = View();
    view.SetOfferValue(Formatter::OfferValue(_config.OfferValue));
    const GameMode mode = _model.DetermineGameMode();
    const int highest = _model.HighestUnlockedChapter();
    const int offsetStart = _model.ChapterOffsetStart().Value();
    // Equal amounts share an icon, and the icons climb with each new amount.
    std::vector<int> amounts;
    // Amounts are listed by first appearance, not by size: 50, 50, 100, 50 gives the list 50, 100
    // and the icons 0, 0, 1, 0. As each amount is entered here, the search in the next loop always
    // finds one.
    for (const NewYearsBoostRewardData& reward : _config.RewardData)
        if (std::ranges::find(amounts, reward.RewardAmount) == amounts.end())
            amounts.push_back(reward.RewardAmount);
    for (const NewYearsBoostRewardData& reward : _config.RewardData) {
        const int chapter = offsetStart + reward.ChapterOffset;
        const std::string label = Formatter::NewYearsBoostReachChapter(_areas.GetAreaData(chapter).Name(),
                                                                       _areas.GetChapterNumberInArea(chapter), mode);
        const auto icon = static_cast<int>(std::ranges::find(amounts, reward.RewardAmount) - amounts.begin());
        AddReward(reward, label, highest, offsetStart, icon);
    }
    // The tween is kept because a tap before the purchase plays on it.
    _punch = ChapterRewardTrack::FollowPurchase(view, _model, _iap, Lifetime());
    // Must follow the loop, since AddReward is what fills _views.
    ChapterRewardTrack::FollowPurchaseOnSteps(_model.IsPurchased(), _views, Lifetime());
    _model.SecondsLeft()
        .Subscribe([this](double seconds) { View().SetSecondsLeft(Formatter::NewYearsBoostSecondsLeft(seconds)); })
        .AddTo(Lifetime());
}

void NewYearsBoostPanelPresenter::AddReward(const NewYearsBoostRewardData& reward, const std::string& label,
                                            int highest, int offsetStart, int iconIndex) {
    NewYearsBoostRewardView& row = View().AddReward();
    _views.push_back(&row);
    // The highest unlocked chapter is not beaten yet, so the last beaten is one less: with 46
    // unlocked, 45 is passed.
    row.Setup(label, highest - 1, offsetStart, iconIndex, _model.HasRewardBeenClaimed(reward), reward);
    // The handler refers to the config's own entry and makes no copy, so the loop must go on
    // iterating by reference and the reward list must stay in place while the panel lives.
    row.Button().OnButtonClicked().Subscribe([this, &reward] { OnRewardViewButtonClicked(reward); }).AddTo(Lifetime());
    ChapterRewardTrack::FollowClaim(_model.NewYearsChapterRewardsClaimed(), reward.ChapterOffset, row, Lifetime());
}

void NewYearsBoostPanelPresenter::OnRewardViewButtonClicked(const NewYearsBoostRewardData& reward) {
    // Read at the tap, not when the row was built, so rows made before the purchase claim after it
    // without a rebuild.
    if (_model.IsPurchased().Value()) {
        _model.Claim(reward);
        return;
    }
    ChapterRewardTrack::PointAtPurchase(_punch, View());
}

} // namespace brackwold
