/*
 * Runs the quests panel, from its tabs and countdowns to its tier bar and quest rows. Tab
 * subscriptions last as long as the presenter, those made on opening end with the opening, and the
 * lists belong to a build that is thrown away whenever the selected set or its batch changes.
 * Claiming a quest changes the claimed count, which moves the bar and then collects the tiers
 * reached.
 */
#include "game/meta/quests/panel/quest_panel_presenter.h"

#include "base/inject/container.h"
#include "engine/scene/node.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/panel/quest_item_presenter.h"
#include "game/meta/quests/panel/quest_panel_model.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {

namespace {

constexpr int CollectDelayFrames = 2;
constexpr float LastTierScale = 1.2f;

} // namespace

void QuestPanelPresenter::Initialize() {
    _buttons.Add<QuestsPanelView>(MainScreenButtonId::Quests, {.NotificationCount = _model.ClaimableQuestsCount()});
}

void QuestPanelPresenter::InitializeView() {
    _resourceBars.Create(*View().Resources, Lifetime());
    for (const QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        // The enum's number serves as the tab's index, so the tabs in the view must follow the
        // order of QuestType.
        TabItemView& tab = *View().Tabs->TabItemViews().at(static_cast<std::size_t>(type));
        const IQuestTypeModel& set = _pool.QuestsOf(type);
        tab.OnButtonClicked().Subscribe([this, type] { _model.SelectedQuestType().Set(type); }).AddTo(Lifetime());
        set.ClaimableQuestCount().Subscribe([&tab](int count) { tab.SetNotificationCount(count); }).AddTo(Lifetime());
        set.SecondsLeftToReset()
            .Subscribe([&tab](double seconds) {
                // At zero or below there is no time to show, so the loading text stands in until
                // the next count arrives.
                tab.SetTimeUntilResetText(seconds > 0 ? Formatter::LongTime(seconds) : ScriptLocalization::loading());
            })
            .AddTo(Lifetime());
    }
}

void QuestPanelPresenter::OnBeforeOpen() {
    _rewardTargets.OverrideTargetsToBar(*View().Resources,
                                        {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Energy});
    _rewardTargets.OverrideTarget(RewardTargetType::BattlePoints, View().CloseButton()->GetNode());

    // Choosing another tab replaces the subscription to the former set's batches. StartWith makes
    // each choice rebuild at once, without waiting for a new batch.
    _model.SelectedQuestType()
        .SwitchMap([this] { return _model.Selected().OnBatchChanged().StartWith(); })
        .Subscribe([this] { Rebuild(); })
        .AddTo(OpenDisposer());
}

void QuestPanelPresenter::OnBeforeClose() {
    _rewardTargets.CancelOverrides();
}

void QuestPanelPresenter::Rebuild() {
    // Ends the former rows, tiers and subscriptions first, because what follows registers with the
    // same disposer.
    _build.Clear();
    View().Tabs->SetActiveTab(static_cast<int>(_model.SelectedQuestType().Value()));
    BuildTiers();
    BuildRows();

    const auto& claimed = _model.Selected().ClaimedQuestsCount();
    claimed
        .Subscribe([this](int count) {
            View().CompletedQuestsCount->SetText(Formatter::Amount(count));
            View().RewardsSlider->SetFraction(_model.ProgressBarAmount());
        })
        .AddTo(_build);
    // Tied to the build, so a rebuild during the delay drops the pending collection, and the new
    // subscription takes over for the set then selected.
    claimed.DelayFrames(CollectDelayFrames).Subscribe([this] { CollectReachedTiers(); }).AddTo(_build);
}

void QuestPanelPresenter::BuildTiers() {
    const IQuestTypeModel& set = _model.Selected();
    const std::vector<QuestRewardsMapping>& tiers = set.TierRewards();
    for (int index = 0; index < std::ssize(tiers); ++index) {
        QuestsRewardView& view = _tiers.Spawn(_build, View().RewardContent);
        view.Tile->ShowItem(_catalog.GetItem(tiers[index].Payout.Id), tiers[index].Payout.Amount);
        view.Tile->HideTooltip();
        // Set for every tier, since a pooled view may still carry the larger scale from an earlier
        // use as the last one.
        view.Tile->GetNode().Parent()->SetLocalScale(index == std::ssize(tiers) - 1 ? LastTierScale : 1);
        set.RewardsClaimed()
            .Subscribe([&view, index, needed = tiers[index].QuestsToComplete](int collected) {
                // With two tiers collected, indexes 0 and 1 are grey with a checkmark, and index 2
                // still shows the number of quests it needs.
                view.Tile->SetBlackAndWhite(index < collected);
                view.QuestsNeeded->SetText(index < collected ? InlineSprites::Checkmark : Formatter::Amount(needed));
            })
            .AddTo(_build);
    }
}

void QuestPanelPresenter::BuildRows() {
    // A copy, so that sorting leaves the set's own order alone.
    std::vector<QuestPtr> quests = _model.Selected().Quests();
    std::ranges::stable_sort(quests, {}, [](const QuestPtr& quest) {
        // False sorts before true, so claimable quests come first, then unfinished ones, then
        // claimed ones. Quests of equal rank keep the set's order.
        return std::pair(!quest->IsClaimable().Value(), quest->IsClaimed().Value());
    });
    for (const QuestPtr& quest : quests)
        _container.CreateIn<QuestItemPresenter>(_build, _rows.Spawn(_build, View().Content), quest);
    View().Scroll->ScrollTo(0);
}

void QuestPanelPresenter::CollectReachedTiers() {
    // Asks again after each payout, because several tiers may be waiting and CollectReward pays
    // one at a time.
    while (_model.Selected().CanCollectReward()) {
        const ItemDto payout = _model.Selected().CollectReward();
        const Item& item = _catalog.GetItem(payout.Id).Item;
        // The payout has already been made by now. Other item types are paid too, but get no
        // animation here.
        if (item.ItemType == ItemType::Currencies)
            _particles
                .AnimateCurrencyGained(payout.Amount, item.CurrencyType, ParticleAnimationCallbackType::WaitForSpawn,
                                       Lifetime())
                .Forget();
    }
}

} // namespace brackwold
