/*
 * Fills the mega wheel's quest page with one row per quest and keeps the rows in order. Rebuild()
 * makes all rows anew when the page model raises its flag, while Open() only moves the existing
 * ones. Both sort by the same key, and _rowsByQuest links each quest to its row in between.
 */
#include "game/shop/wheels/mega/lucky_wheel_mega_quest_page.h"

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "game/meta/quests/panel/i_quest_rows.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/shop/wheels/mega/i_mega_lucky_wheel_quest_page_model.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"

#include <algorithm>

namespace brackwold {

namespace {

/// Claimable first, then open, then claimed.
std::pair<bool, bool> RowOrder(const QuestPtr& quest) {
    // Pairs compare left to right and false sorts before true: claimable gives {false, false},
    // open {true, false}, claimed {true, true}.
    return {!quest->IsClaimable().Value(), quest->IsClaimed().Value()};
}

} // namespace

Node& LuckyWheelMegaQuestPageView::Content() const {
    return *_content;
}

Node& LuckyWheelMegaQuestPageView::QuestCurrencyTarget() const {
    return *_questCurrencyTarget;
}

void LuckyWheelMegaQuestPageView::SetSprites(const LuckyWheelBaseThemeConfig& theme) {
    _background->SetSprite(theme.Background);
}

void LuckyWheelMegaQuestPageView::ResetScroll() {
    _scroll->ScrollTo(0);
}

LuckyWheelMegaQuestPagePresenter::LuckyWheelMegaQuestPagePresenter(LuckyWheelMegaQuestPageView& view,
                                                                   IDisposer& disposer)
    : _view(view), _disposer(disposer) {}

void LuckyWheelMegaQuestPagePresenter::InitializeView() {
    _view.Content().DestroyChildren();
    _wheel.IsActive().IfTrue().Subscribe([this] { _view.SetSprites(_wheel.CurrentTheme()); }).AddTo(_disposer);
    _model.ShouldRebuildQuests().IfTrue().Subscribe([this] { Rebuild(); }).AddTo(_disposer);
    // The page needs its rows from the start, whether or not the flag is raised at this moment.
    Rebuild();
}

void LuckyWheelMegaQuestPagePresenter::Rebuild() {
    // The old rows' lifetime ends before new ones are spawned under it. _rowsByQuest has to be
    // emptied as well, since its pointers belong to the old rows.
    _shownRows.Clear();
    _rewardTargets.SetTarget(RewardTargetType::EventMegaLuckyWheelCurrency, _view.QuestCurrencyTarget());
    _rowsByQuest.clear();
    // A copy, because Quests() returns a const reference to a list that the sort must not touch.
    std::vector<QuestPtr> quests = _model.Quests();
    std::ranges::stable_sort(quests, {}, RowOrder);
    for (const QuestPtr& quest : quests)
        _rowsByQuest.emplace_back(quest, &_rows.Spawn(quest, _view.Content(), _shownRows));
    // Lowers the flag once the rows match the batch, so that the next batch turns it from false to
    // true again.
    _model.QuestsLoaded();
}

void LuckyWheelMegaQuestPagePresenter::Open() {
    // Claims made since the page was last shown are sorted in now.
    std::ranges::stable_sort(_rowsByQuest, {}, [](const auto& row) { return RowOrder(row.first); });
    // Each row in turn goes to the last place, which leaves them in sorted order. With children A,
    // B, C and the order C, A, B, the steps give A B C, then B C A, then C A B.
    for (const auto& [quest, row] : _rowsByQuest)
        row->SetSiblingIndex(row->Parent()->ChildCount() - 1);
    _view.ResetScroll();
}

} // namespace brackwold
