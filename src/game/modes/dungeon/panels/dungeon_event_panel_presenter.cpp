/*
 * Runs the league event's main panel: it opens from a dungeon run or a deep link, shows the medals
 * with their costs and claim buttons, and leads to play, heroes, demotion, league info and
 * leaderboard. Subscriptions made once in InitializeView keep the buttons, bar, price and
 * countdown current. The medals themselves are rebuilt on each opening and on each change of
 * league. A welcome screen can lie over the panel, and while it does, the back button dismisses it
 * instead of the panel. Reward targets are redirected into the panel after it opens and given back
 * when it closes.
 */
#include "game/modes/dungeon/panels/dungeon_event_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/tween/tween.h"
#include "engine/scene/node.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/economy/currency_type.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/meta/rewards/tiles/i_rewards_group_filler.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/panels/time_limited_event_bubble_presenter.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/format/time_formatter.h"
#include "game/ui/panels/i_back_button_service.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

class DungeonLeagueInfoPanelView;
class TimeLimitedEventDemotePanelView;

namespace {

constexpr float ScrollSeconds = 0.3f;
// The share of the bar that one medal takes, so four medals fill it.
constexpr float Quarter = 0.25f;

bool IsDungeonLink(const DeepLink& link) {
    return !link.empty() && link.front() == DungeonEventPanelPresenter::DungeonMode;
}

} // namespace

void DungeonEventPanelPresenter::Initialize() {
    if (_levelState.GameMode() == GameMode::Dungeon)
        Open();
    const auto openFromLink = [this] {
        // Cleared before the check, so a link that arrives while the event is locked or inactive
        // is dropped and does not open the panel later.
        _deepLinks.ClearDeepLinks();
        if (_event.IsUnlocked().Value() && _event.IsActive().Value())
            Open();
    };
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsDungeonLink(added.Value); })
        .Subscribe(openFromLink)
        .AddTo(Lifetime());
    // ObserveAdd reports only links added from now on; one that was already waiting is handled
    // here.
    if (std::ranges::any_of(_deepLinks.DeeplinkUrls(), IsDungeonLink))
        openFromLink();
}

void DungeonEventPanelPresenter::InitializeView() {
    DungeonEventPanelView& view = View();
    // Iron sits at the bottom, and the player climbs to Gold.
    for (EventMedalView* medal : view.EventMedalViews)
        medal->GetNode().SetAsFirstSibling();
    _resourceBars.Create(*view.HudResources, Lifetime());
    _bubbles.Create(view, Lifetime());
    view.PlayButton->OnButtonClicked().Subscribe([this] { _levelStarter.TryPlayDungeonLevel(); }).AddTo(Lifetime());
    view.HeroesQuickSwapButton->OnButtonClicked().Subscribe([this] { _heroQuickSwap.OpenForAll(); }).AddTo(Lifetime());
    view.DemoteButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<TimeLimitedEventDemotePanelView>(); })
        .AddTo(Lifetime());
    view.LeagueInfoButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<DungeonLeagueInfoPanelView>(); })
        .AddTo(Lifetime());
    view.LeaderboardButton->OnButtonClicked()
        .Subscribe([this] { _leaderboard.Show(LeaderboardType::TimeLimitedEvent); })
        .AddTo(Lifetime());
    // Off by default, because the dungeon may have no notification model to drive the badge.
    view.SetNotificationActive(false);
    if (IFeatureNotificationModel* badge = _badges.FeaturesNotification().GetValueOrDefault(GameMode::Dungeon))
        badge->ShowNotification()
            .Subscribe([this](bool shown) { View().SetNotificationActive(shown); })
            .AddTo(Lifetime());
    view.WelcomeView->Button()->OnButtonClicked().Subscribe([this] { SetWelcomeVisible(false); }).AddTo(Lifetime());
    // While the welcome screen is up, ShowWelcomeScreen has stopped the panel from closing on
    // back, so this handler takes the press. IsTopMost leaves the press to a panel opened above
    // this one.
    _backButton.OnBackButtonPressed()
        .IfEqual(BackButtonActionType::Close)
        .Filter([this] { return IsOpen() && View().WelcomeView->IsActive() && IsTopMost(); })
        .Subscribe([this] { SetWelcomeVisible(false); })
        .AddTo(Lifetime());

    CombineLatestNonAlloc(_rewards.EventXp(), _event.CurrentLeague())
        .Subscribe([this] { UpdateDemoteButton(); })
        .AddTo(Lifetime());
    CombineLatestNonAlloc(_rewards.RewardsClaimed(), _rewards.CanCollectReward())
        .Subscribe([this] { UpdateClaimButtons(); })
        .AddTo(Lifetime());
    // The thresholds are read anew with each change, since the costs belong to the current league.
    _rewards.EventXp()
        .Subscribe([this](std::int64_t total) {
            View().EventProgressSlider->SetFraction(CalculateFill(total, Thresholds()));
            View().SetXpAmount(Formatter::Currency(static_cast<double>(total), CurrencyType::EventXp, true));
        })
        .AddTo(Lifetime());
    _rewards.PlayPayment()
        .Subscribe([this](const PlayPayment& payment) { UpdatePlayButtonText(payment); })
        .AddTo(Lifetime());
    _rewards.TimeRemainingToEventEnd()
        .Subscribe([this](double seconds) {
            View().SetTimeLeft(Formatter::EventCountDown(seconds, _event.IsActive().Value()));
        })
        .AddTo(Lifetime());
    // The league changes after the event and its claims, so the medals are built from the new event's state.
    _event.CurrentLeague().Changes().Subscribe([this] { SetupEventTierRewards(); }).AddTo(Lifetime());
}

// Each cost counts from the medal before, so the bar needs running totals: costs of 100, 200, 300
// and 400 give 100, 300, 600 and 1000.
std::vector<std::int64_t> DungeonEventPanelPresenter::Thresholds() const {
    std::vector<std::int64_t> thresholds;
    std::int64_t sum = 0;
    for (const auto& [index, tier] : _rewards.Rewards()) {
        sum += tier.Cost.Amount;
        thresholds.push_back(sum);
    }
    return thresholds;
}

// Finds the first medal whose total is not yet passed and fills its quarter by the amount's share
// of that total. With totals of 100, 300, 600 and 1000, an amount of 50 gives 0.125, and 300 gives
// 0.25 + 0.25 = 0.5, as a total met exactly still counts to its own quarter. Anything above 1000
// stays at 1.
float DungeonEventPanelPresenter::CalculateFill(std::int64_t amount, const std::vector<std::int64_t>& thresholds) {
    if (thresholds.empty())
        return 0;
    // Raising the threshold to at least 1 avoids a division by zero for a medal without cost.
    const auto quarter = [amount](std::int64_t threshold) {
        return std::clamp(static_cast<float>(amount) / static_cast<float>(std::max<std::int64_t>(threshold, 1)), 0.0f,
                          1.0f);
    };
    const std::size_t last = thresholds.size() - 1;
    std::size_t k = 0;
    while (k < last && amount > thresholds[k])
        ++k;
    return Quarter * static_cast<float>(k) + Quarter * quarter(thresholds[k]);
}

void DungeonEventPanelPresenter::UpdateDemoteButton() {
    View().DemoteButton->SetVisible(_rewards.CanDemote());
}

// Medals are claimed in order, so the number claimed is also the index of the next one: after 2
// claims only the button at index 2, Silver, can show. With all four claimed no index matches and
// every button is hidden.
void DungeonEventPanelPresenter::UpdateClaimButtons() {
    const int claimed = _rewards.RewardsClaimed().Value();
    const bool canCollect = _rewards.CanCollectReward().Value();
    const auto& medals = View().EventMedalViews;
    for (std::size_t i = 0; i < medals.size(); ++i)
        medals[i]->ClaimButton()->SetVisible(canCollect && static_cast<int>(i) == claimed);
}

void DungeonEventPanelPresenter::SetupEventTierRewards() {
    // Drops the click handlers of the previous build; otherwise a rebuilt button would claim once
    // for each build.
    _medals.Clear();
    const OrderedDictionary<int, TierReward> tiers = _rewards.Rewards();
    const int claimed = _rewards.RewardsClaimed().Value();
    std::int64_t sum = 0;
    const auto& medals = View().EventMedalViews;
    for (std::size_t i = 0; i < medals.size(); ++i) {
        EventMedalView& medal = *medals[i];
        const auto index = static_cast<int>(i);
        const TierReward tier = tiers.GetValueOrDefault(index);
        const TimeLimitedEventTierSettings& settings = _config.TierSettings().at(i);
        medal.ClaimButton()->SetVisible(false);
        medal.SetMedalSprite(settings.TierBadge);
        // Shows the total experience needed for the medal, not its own cost, in line with
        // Thresholds.
        sum += tier.Cost.Amount;
        medal.SetMedalCost(fmt::format("<size=+5>{}</size>\n{}", sum, settings.TierName()));
        // First lets each build claim at most once per button. The items are copied into the
        // handler because the tier lives only for this pass of the loop.
        medal.ClaimButton()
            ->OnButtonClicked()
            .First()
            .Subscribe([this, &medal, index, items = tier.Items] {
                const ItemList granted = _rewards.CollectReward();
                _rewardsReceived.Show(granted);
                // The count is read after the claim: claiming index 1 raises it from 1 to 2, and 1
                // < 2 marks the group as collected.
                _rewardGroups.Show(medal.RewardGroup(), items, index < _rewards.RewardsClaimed().Value(), {});
                medal.SetIsCollected(true);
            })
            .AddTo(_medals);
        medal.SetIsCollected(index < claimed);
        _rewardGroups.Show(medal.RewardGroup(), tier.Items, index < claimed, {});
    }
    // Must follow the loop, which hides every claim button, to bring back the one that can be
    // used.
    UpdateClaimButtons();
    const int league = _event.CurrentLeague().Value();
    View().SetLeague(league, _config.GetLeagueSettings(league).LeagueName());
}

void DungeonEventPanelPresenter::UpdatePlayButtonText(const PlayPayment& payment) {
    switch (payment.Type) {
    case PlayPaymentType::Tickets:
        View().PlayButton->SetText(Formatter::PurchaseWithEventTicketsButtonText(payment.Amount));
        return;
    case PlayPaymentType::Gems:
        View().PlayButton->SetText(Formatter::PurchaseWithGemsButtonText(payment.Amount, payment.Affordable));
        return;
    default: throw std::out_of_range(fmt::format("type: {} Not implemented", static_cast<int>(payment.Type)));
    }
}

Task<> DungeonEventPanelPresenter::OpenAsync() {
    // Built before the base opening, so the panel appears with its medals already filled in.
    SetupEventTierRewards();
    co_await PanelPresenter::OpenAsync();
    ScrollToCurrentMedal();
    if (_persistence.WelcomeMessageShown())
        SetWelcomeVisible(false);
    else
        ShowWelcomeScreen();
    DungeonEventPanelView& view = View();
    _rewardTargets.OverrideTarget(RewardTargetType::Event, view.ParticlesTarget->GetNode());
    for (HudResourceItemView* item : view.HudResources->Items())
        if (item->Currency == CurrencyType::DungeonEventTicket)
            _rewardTargets.OverrideTarget(RewardTargetType::EventTicket, item->Icon->GetNode());
    // These rewards share the close button as their target; in a view without one, their targets
    // stay as they were.
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargets.OverrideTargets({RewardTargetType::Equipment, RewardTargetType::Coins, RewardTargetType::Heroes,
                                        RewardTargetType::Dust, RewardTargetType::ChestKeySilver,
                                        RewardTargetType::ChestKeyGolden, RewardTargetType::Scrolls},
                                       close->GetNode());
}

void DungeonEventPanelPresenter::ScrollToCurrentMedal() {
    // The list glides to the medal to claim, or else the next to win, and centres it; a share of the list's range
    // would mostly stop between two medals.
    const auto& medals = View().EventMedalViews;
    if (medals.empty())
        return;
    const int claimed = _rewards.RewardsClaimed().Value();
    // Once everything is claimed the count is one past the last medal, so 4 claims on 4 medals
    // give index 3 and the list rests on Gold.
    const auto index = static_cast<std::size_t>(std::clamp(claimed, 0, static_cast<int>(medals.size()) - 1));
    ScrollView* scroll = View().ScrollRect;
    const float from = scroll->Scrolled();
    // Jumps to the medal to learn its scroll distance, then back to the start, so that the tween
    // can run between the two values. No await lies between the jumps.
    scroll->ScrollTo(Widget::Of(medals[index]->GetNode()));
    const float to = scroll->Scrolled();
    scroll->ScrollTo(from);
    Tween::Value(from, to, ScrollSeconds, [scroll](float distance) {
        scroll->ScrollTo(distance);
    }).SetLink(scroll->GetNode());
}

Task<> DungeonEventPanelPresenter::CloseAsync() {
    // Released before the panel closes, so that no reward is sent to a node of a panel on its way
    // out.
    _rewardTargets.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

void DungeonEventPanelPresenter::ShowWelcomeScreen() {
    // Marked as shown at once, not when dismissed, so the next opening does not greet the player
    // again.
    _persistence.SetWelcomeMessageShown(true);
    const int previous = _persistence.PreviousLeague();
    const int current = _event.CurrentLeague().Value();
    View().WelcomeView->Show(previous, current, _config.GetLeagueSettings(previous).LeagueName(),
                             _config.GetLeagueSettings(current).LeagueName());
    View().SetClosesOnBack(false);
}

// Visibility and closing on back are set together and always opposite; hiding the screen without
// this would leave the panel deaf to the back button.
void DungeonEventPanelPresenter::SetWelcomeVisible(bool visible) {
    View().WelcomeView->SetVisible(visible);
    View().SetClosesOnBack(!visible);
}

bool DungeonEventPanelPresenter::IsTopMost() const {
    const auto& open = Panels().OpenPanels();
    // The last entry is taken as the panel on top; the count is tested first so that an empty list
    // does not ask for index -1.
    return open.Count() > 0 && open.Entries().GetItem(open.Count() - 1).first == ViewType();
}

} // namespace brackwold
