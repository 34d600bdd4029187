/*
 * Drives the loyalty track from two reactive sources: the loyalty level and the collection of
 * claimed points. The track's presenter spawns a view for each configured bonus and gives it a
 * presenter of its own, which writes the claimed and claimable flags into that view. The track's
 * refresh reads those flags back from the views to choose where to scroll, so it has to run after
 * the bonuses have updated. A click on a claimable bonus goes to persistence and then to the
 * transaction processor.
 */
#include "game/shop/merchant/merchant_loyalty_presenter.h"

#include "base/reactive/combine.h"
#include "base/reactive/frame_streams.h"
#include "engine/scene/i_view_pool.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/shop/merchant/i_merchant_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/merchant/merchant_panel_view.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/ui/format/formatter.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

MerchantLoyaltyRewardPresenter::MerchantLoyaltyRewardPresenter(MerchantLoyaltyRewardView& view,
                                                               const LoyaltyBonus& bonus, IDisposer& disposer)
    : _view(view), _bonus(bonus), _disposer(disposer) {}

void MerchantLoyaltyRewardPresenter::Setup() {
    const ItemData& item = _catalog.GetItem(_bonus.Payout.Id);
    const RewardLine line = _rewards.GetIconAndDescription(_bonus.Payout, Color::Black());
    std::string description = line.Text;
    // A gem cost reduction jewel takes its tooltip from the stat effect formatter, with the
    // jewel's initial value. If the jewels' config has no such entry, the reward builder's text
    // stays.
    if (item.Item.ItemType == ItemType::Jewels && item.Item.JewelType == JewelType::GemCostReduction)
        if (const JewelData* jewel = _jewels.Find(JewelType::GemCostReduction))
            description = StatsFormatter::ToStatEffectDescription(
                _effects,
                StatEffectData{StatType::RunGemCostReduction, jewel->Effect.OperationType, jewel->Effect.InitialValue},
                {.IsShort = false, .ShowSign = true, .ShowModifierType = false});
    _view.SetIcon(line.Icon);
    _view.SetDescriptionText(Formatter::XAmount(line.Amount));
    _view.SetLoyaltyLevel(_bonus.Points);
    _view.SetTooltip(description);
    // CombineLatest needs a value from both sources before it fires, so the collection is asked to
    // report its current count at once. Without that the flags would stay unset until the first
    // claim.
    CombineLatestNonAlloc(_model.MerchantLoyaltyLevel(),
                          _model.MerchantLoyaltyLoyaltyCollected().ObserveCountChanged(true))
        .Subscribe([this] { UpdateView(); })
        .AddTo(_disposer);
    // The filter asks at the moment of the click. ClaimReward does not check again, so any new
    // caller of it must test IsClaimable first.
    _view.Button()
        .OnButtonClicked()
        .Filter([this] { return IsClaimable(); })
        .Subscribe([this] { ClaimReward(); })
        .AddTo(_disposer);
    _view.SpeechBubbleButton().OnButtonClicked().Subscribe([this] { _view.SpeechBubble().Trigger(); }).AddTo(_disposer);
}

bool MerchantLoyaltyRewardPresenter::IsClaimed() const {
    const auto& collected = _model.MerchantLoyaltyLoyaltyCollected();
    return std::ranges::find(collected, _bonus.Points) != collected.end();
}

// The comparison includes the bonus's own points: a bonus at 30 is out of reach at level 29 and
// claimable at level 30, until 30 is among the collected points.
bool MerchantLoyaltyRewardPresenter::IsClaimable() const {
    return !IsClaimed() && _model.MerchantLoyaltyLevel().Value() >= _bonus.Points;
}

void MerchantLoyaltyRewardPresenter::UpdateView() {
    _view.SetIsClaimed(IsClaimed());
    _view.SetIsClaimable(IsClaimable());
}

void MerchantLoyaltyRewardPresenter::ClaimReward() {
    _persistence.CollectLoyaltyLevel(_bonus.Points);
    const ItemList granted = _transactions.Process(TransactionData::CollectLoyaltyReward(_bonus.Payout));
    // The first item alone decides whether the panel appears: a grant that starts with a currency
    // is paid without it. The test for an empty grant must come first, because front() needs an
    // element.
    if (!granted.empty() && _catalog.GetItem(granted.front().Id).Item.ItemType != ItemType::Currencies)
        _rewardsReceived.Show(granted);
}

MerchantLoyaltyPresenter::MerchantLoyaltyPresenter(MerchantLoyaltyView& view, IDisposer& disposer)
    : _view(view), _disposer(disposer) {}

void MerchantLoyaltyPresenter::Setup() {
    // Each presenter keeps a reference to its bonus, so the config's list must not be changed
    // while the track lives. The views are stored in the list's order, which the search in
    // RefreshLevel relies on.
    for (const LoyaltyBonus& bonus : _config.LoyaltyBonusList) {
        MerchantLoyaltyRewardView& reward = _pool.Spawn(_disposer, &_view.LoyaltyRewardContainer());
        reward.GetNode().SetName(fmt::format("bonus{}", bonus.Points));
        _merchantLoyaltyRewardViews.push_back(&reward);
        _bonuses.Create(reward, bonus, _disposer);
    }
    _view.BubbleGroup().UpdateSpeechBubbles();
    // The range ends one step past the last bonus. With five bonuses it runs from 0 to 6, and the
    // slider stands at 5 when all are reached.
    _view.LoyaltySlider().SetRange(0, static_cast<float>(_config.LoyaltyBonusList.size() + 1));
    // Several quick changes make one refresh, a frame after the last, when every bonus shows its own state.
    const auto queueRefresh = [this] {
        // The first change starts the timer, and changes that arrive while it is pending add
        // nothing, since RefreshLevel reads the level and the flags afresh when it runs.
        if (_refreshQueued)
            return;
        _refreshQueued = true;
        FrameTimer(1, FramePhase::EndOfFrame)
            .Subscribe([this] {
                // Cleared before the refresh, so that a change made during RefreshLevel can queue
                // another one.
                _refreshQueued = false;
                RefreshLevel();
            })
            .AddTo(_disposer);
    };
    _model.MerchantLoyaltyLevel().Changes().Subscribe(queueRefresh).AddTo(_disposer);
    _model.MerchantLoyaltyLoyaltyCollected().ObserveCountChanged().Subscribe(queueRefresh).AddTo(_disposer);
    queueRefresh();
}

void MerchantLoyaltyPresenter::RefreshLevel() {
    const int level = _model.MerchantLoyaltyLevel().Value();
    _view.SetLoyaltyText(level);
    // The loop keeps the last match, which is the highest bonus reached because the points ascend.
    const LoyaltyBonus* reached = nullptr;
    for (const LoyaltyBonus& bonus : _config.LoyaltyBonusList)
        if (bonus.Points <= level)
            reached = &bonus;
    // With bonuses at 10, 20 and 30 and a level of 25, the bonus at 20 has index 1 and the slider
    // shows 2. Below 10 nothing is reached and it shows 0.
    _view.LoyaltySlider().SetValueWithoutNotify(
        reached ? static_cast<float>(_config.GetLoyaltyBonusOrder(reached->Points) + 1) : 0);
    // With no views there is nothing to scroll to, and back() below needs at least one.
    if (_merchantLoyaltyRewardViews.empty())
        return;
    const auto first = [this](auto predicate) -> MerchantLoyaltyRewardView* {
        const auto found = std::ranges::find_if(_merchantLoyaltyRewardViews, predicate);
        return found == _merchantLoyaltyRewardViews.end() ? nullptr : *found;
    };
    // The target is the first bonus ready to claim, else the first one not yet claimed, else the
    // last of the track.
    MerchantLoyaltyRewardView* target =
        first([](const MerchantLoyaltyRewardView* view) { return view->IsClaimable(); });
    if (!target)
        target = first([](const MerchantLoyaltyRewardView* view) { return !view->IsClaimed(); });
    if (!target)
        target = _merchantLoyaltyRewardViews.back();
    _view.ScrollRect().ScrollTo(target->Rect());
}

} // namespace brackwold
